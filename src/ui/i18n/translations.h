#pragma once

class QLocale;

// Shows the program in the locale's language: its own texts and those of Qt's dialogs, from the
// translations built into it. English, the language the texts are written in, needs none; a
// language without a translation stays English. Returns whether the program's own texts were
// found for the locale.
bool InstallTranslations(const QLocale& locale);
