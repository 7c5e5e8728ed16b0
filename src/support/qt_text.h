#pragma once

#include <QString>
#include <string>
#include <string_view>

// The bridge between the core's UTF-8 texts and Qt's strings.
inline QString FromCore(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string ToCore(const QString& text) {
    return text.toStdString();
}
