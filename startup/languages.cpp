// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/languages.h"

#include "startup/datafolders.h"

#include "config-quadrelle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace languages {

namespace {

// Picks the language of the windows from the desktop's locale and installs what that language
// needs. The messages locale decides first: C gives no language, otherwise the preferred languages
// are tried in order, with English as the fallback. Translation then installs the translators and
// puts the script's fonts in front, and its destructor takes the font changes back. SourcePlurals
// serves the untranslated case, lending English plurals to counted texts.
bool isCLocale(const QString &locale)
{
    // Codeset and modifier are cut off first, so C.UTF-8 counts as C, and so does an empty locale.
    const QString name = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    return name.isEmpty() || name == u"C" || name == u"POSIX";
}

std::optional<QString> shippedFor(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Chinese: {
        const QLocale::Territory territory = locale.territory();
        // Script or territory alone is enough for traditional; any other Chinese, such as zh_SG,
        // falls to zh_CN.
        const bool traditional = locale.script() == QLocale::TraditionalHanScript ||
                                 territory == QLocale::Taiwan || territory == QLocale::HongKong ||
                                 territory == QLocale::Macao;
        return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
    }
    case QLocale::Portuguese:
        return QStringLiteral("pt_BR");
    default: {
        // The code carries no territory, so de_AT and de_DE both look for "de".
        const QString code = QLocale::languageToCode(locale.language());
        if (shipped().contains(code))
            return code;
        return std::nullopt;
    }
    }
}

} // namespace

const QStringList &shipped()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList languages = [] {
        QStringList codes;
        for (const char *code : config::Languages)
            codes.append(QString::fromLatin1(code));
        return codes;
    }();
    return languages;
}

QString messagesLocale()
{
    // A variable set to an empty string counts as unset and lets the next one decide.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

std::optional<QString> chosen(const QString &messagesLocale, const QStringList &uiLanguages)
{
    if (isCLocale(messagesLocale))
        return std::nullopt;
    for (const QString &name : uiLanguages) {
        // The first match ends the search: pt-PT before ru gives pt_BR.
        if (const auto language = shippedFor(QLocale(name)))
            return language;
    }
    return QStringLiteral("en");
}

std::optional<QString> desktopLanguage()
{
    const QString locale = messagesLocale();
    // under C the system locale is not even asked
    if (isCLocale(locale))
        return std::nullopt;
    return chosen(locale, QLocale::system().uiLanguages());
}

fonts::ScriptFamilies scriptFamilies(const QString &language)
{
    // Noto CJK (fonts-noto-cjk) by its region: SC, TC or KR glyph forms
    const auto noto = [](const QString &region) {
        return fonts::ScriptFamilies{{QStringLiteral("Noto Sans Mono CJK ") + region},
                                     {QStringLiteral("Noto Serif CJK ") + region},
                                     {QStringLiteral("Noto Sans CJK ") + region}};
    };
    if (language == u"zh_CN")
        return noto(QStringLiteral("SC"));
    if (language == u"zh_TW")
        return noto(QStringLiteral("TC"));
    if (language == u"ko")
        return noto(QStringLiteral("KR"));
    if (language == u"ru")
        return {{QStringLiteral("DejaVu Sans Mono")},
                {QStringLiteral("DejaVu Serif")},
                {QStringLiteral("DejaVu Sans")}};
    return {};
}

// The application object must exist by now, or neither translator can be installed.
Translation::Translation(const QString &language)
{
    if (m_program.load(QStringLiteral("quadrelle_") + language, datafolders::translationsFolder()))
        m_loaded = QCoreApplication::installTranslator(&m_program);
    // Qt's texts are English already
    if (language != u"en" && m_qt.load(QStringLiteral("qtbase_") + language,
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtLoaded = QCoreApplication::installTranslator(&m_qt);
    const fonts::ScriptFamilies families = scriptFamilies(language);
    fonts::setScriptFamilies(families);
    // the menus and Qt's dialogs, in the desktop's font, draw the script the same way
    if (!families.system.isEmpty()) {
        // Saved before the change; it stays empty where the font is left alone, which tells the
        // destructor to restore nothing.
        m_applicationFont = QGuiApplication::font();
        QFont font = *m_applicationFont;
        // The former family stays behind the script's own as a fallback.
        font.setFamilies(families.system + QStringList{font.family()});
        QGuiApplication::setFont(font);
    }
}

Translation::~Translation()
{
    // The translators need no step here: a QTranslator removes itself from the application when
    // destroyed.
    fonts::setScriptFamilies({});
    if (m_applicationFont)
        QGuiApplication::setFont(*m_applicationFont);
}

SourcePlurals::SourcePlurals()
{
    if (m_plurals.load(QStringLiteral("quadrelle_en"), datafolders::translationsFolder()))
        m_loaded = QCoreApplication::installTranslator(&m_plurals);
}

// A text without a count is asked for with n < 0.
QString SourcePlurals::PluralsOnly::translate(const char *context, const char *sourceText,
                                              const char *disambiguation, int n) const
{
    // A null string means no translation, so Qt goes on to the source text; a count of 2 passes
    // through and gets its plural.
    if (n < 0)
        return {};
    return QTranslator::translate(context, sourceText, disambiguation, n);
}

} // namespace languages
