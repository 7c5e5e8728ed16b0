#pragma once

#include "session/session_user.h"

#include <QCoreApplication>

class QFileDialog;
class QWidget;

// The edit session's questions and messages as the window's dialogs, and its two file dialogs.
class TSessionDialogs : public TSessionUser {
    Q_DECLARE_TR_FUNCTIONS(TSessionDialogs)

public:
    // The file dialogs are the window's children, made when first needed.
    explicit TSessionDialogs(QWidget& window);

    TEditAnswer AskApplyEdit() override;
    TSaveAnswer AskSaveChanges() override;
    bool AskCreateFile() override;
    bool AskSaveOverOutsideChange(const std::string& path) override;
    bool AskSwitchMode() override;
    bool AskRestoreJournal(const std::string& path, std::int64_t writtenMs) override;
    std::string ChooseFile(TFileChoice choice, const std::string& startFolder) override;
    int ChooseUnit(const std::vector<TUnitDrive>& units) override;
    void ReportUnitsWritten(const std::vector<TUnitWritten>& written) override;
    void TellLinesNotReadWhole(const std::vector<int>& inputs) override;
    void Tell(TNotice notice, const std::string& text) override;

private:
    QWidget& window;
    QFileDialog* openDialog = nullptr;
    QFileDialog* saveDialog = nullptr;
};
