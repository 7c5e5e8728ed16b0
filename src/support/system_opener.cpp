/*
 * Passes web addresses and local files to one replaceable handler, or to the desktop while that
 * handler is empty. Both public functions go through Open, so a replacement sees each request.
 */
#include "support/system_opener.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace {

bool OpenWithDesktop(TOpenTarget kind, const QString& target) {
    // A path needs fromLocalFile, otherwise "#" or "%" in a file name would be read as URL syntax.
    const QUrl url = kind == TOpenTarget::File ? QUrl::fromLocalFile(target) : QUrl(target);
    return QDesktopServices::openUrl(url);
}

SystemOpenHandler& CurrentHandler() {
    static SystemOpenHandler handler;
    return handler;
}

bool Open(TOpenTarget kind, const QString& target) {
    const SystemOpenHandler& handler = CurrentHandler();
    return handler ? handler(kind, target) : OpenWithDesktop(kind, target);
}

} // namespace

SystemOpenHandler SetSystemOpenHandler(SystemOpenHandler handler) {
    return std::exchange(CurrentHandler(), std::move(handler));
}

bool OpenWebAddress(const QString& address) {
    return Open(TOpenTarget::WebAddress, address);
}

bool OpenFileWithSystem(const QString& path) {
    return Open(TOpenTarget::File, path);
}
