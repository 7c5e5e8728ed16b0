#pragma once

#include <QDialog>
#include <QString>
#include <string>

class TLinkLabel;

// The About box: the program's title and version, the attached unit's firmware version and the
// maker's name, support phone numbers and web address. version.txt is read when the box is
// created; a FileError from reading it leaves the constructor.
class TFormAbout : public QDialog {
    Q_OBJECT

public:
    // versionFile: the version.txt of the unit in use, whose firmware the box shows.
    explicit TFormAbout(const std::string& versionFile, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Centred on the screen with its frame, which Qt's own placement only guesses.
    void showEvent(QShowEvent* event) override;

private:
    void lblWebsiteClick();

    TLinkLabel* lblWebsite = nullptr;
};

// The text of the firmware line for the given version.txt.
QString FirmwareLineText(const std::string& versionFile);

// The address handed to the browser for a web address caption: "http://" is put in front unless
// the caption begins with "http" (case-sensitive).
QString WebAddressOf(const QString& caption);
