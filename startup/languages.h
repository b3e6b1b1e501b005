// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

// The language the windows speak. The program's own texts are translated by
// share/quadrelle/translations/quadrelle_LANG.qm, Qt's (the file dialog, the message
// boxes) by Debian's qtbase_LANG.qm. With none loaded the texts are the source texts.
namespace languages {

// Every language with a translation, by the suffix of its file (translations/languages.cmake).
const QStringList &shipped();

// The locale the C library takes messages from: LC_ALL, else LC_MESSAGES, else LANG.
QString messagesLocale();

// The shipped language for a desktop whose messages locale and preferred languages
// (QLocale::uiLanguages(), LANGUAGE first) are these. None under C or POSIX, which,
// as with gettext, also sets LANGUAGE aside. Chinese is told by script or region,
// any Portuguese gets Brazilian, and a desktop in a language the program does not
// ship gets English.
std::optional<QString> chosen(const QString &messagesLocale, const QStringList &uiLanguages);

// chosen() for this desktop.
std::optional<QString> desktopLanguage();

// The desktop's fonts for the script of a language where the designed Japanese fonts
// do not draw it as its own: Chinese, Korean and Russian.
fonts::ScriptFamilies scriptFamilies(const QString &language);

// The program's and Qt's translators for one language, installed in the application
// while this lives, and the fonts for its script.
class Translation {
public:
    explicit Translation(const QString &language);
    ~Translation();
    Translation(const Translation &) = delete;
    Translation &operator=(const Translation &) = delete;

    // The program's own translation was found and installed.
    bool loaded() const { return m_loaded; }
    // So was Qt's.
    bool qtLoaded() const { return m_qtLoaded; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_loaded = false;
    bool m_qtLoaded = false;
    std::optional<QFont> m_applicationFont; // as it was before
};

// Under C, where the windows keep their source texts, a count among them still takes
// its English plural ("1 move left", "2 moves left") from the English translation,
// which is asked for nothing else: every other text stays the source text, the
// Japanese messages included. Installed in the application while this lives.
class SourcePlurals {
public:
    SourcePlurals();
    SourcePlurals(const SourcePlurals &) = delete;
    SourcePlurals &operator=(const SourcePlurals &) = delete;

    // The English translation was found and installed.
    bool loaded() const { return m_loaded; }

private:
    class PluralsOnly : public QTranslator {
    public:
        QString translate(const char *context, const char *sourceText, const char *disambiguation,
                          int n) const override;
    };

    PluralsOnly m_plurals;
    bool m_loaded = false;
};

} // namespace languages
