// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/aboutbox.h"
#include "dialogs/besttimeswindow.h"
#include "dialogs/commentwindow.h"
#include "dialogs/hintdialog.h"
#include "dialogs/resultdialog.h"
#include "fixtures/programfixture.h"
#include "picturesets/opendialog.h"
#include "startup/languages.h"
#include "startup/startup.h"
#include "widgets/label.h"
#include "widgets/okbutton.h"
#include "widgets/panel.h"
#include "window/gamewords.h"
#include "window/replaywindow.h"
#include "window/solvefigures.h"

#include <QAction>
#include <QComboBox>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <optional>

namespace {

const QStringList &testedLanguages()
{
    // "" stands for none: the C locale
    static const QStringList all = QStringList{QString()} + languages::shipped();
    return all;
}

// The program's texts in a language as start-up installs them: under C (""), the
// source texts with the English plural forms alone.
class Installed {
public:
    explicit Installed(const QString &language)
    {
        if (language.isEmpty())
            m_plurals.emplace();
        else
            m_translation.emplace(language);
    }

private:
    std::optional<languages::Translation> m_translation;
    std::optional<languages::SourcePlurals> m_plurals;
};

bool hasKana(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana;
    });
}

template <typename T> T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// Every text the windows show, by where it shows.
QMap<QString, QString> shownTexts(TForm1 &form, QWidget &about, QWidget &comment)
{
    QMap<QString, QString> texts;
    texts[QStringLiteral("Form1 title")] = form.windowTitle();
    texts[QStringLiteral("application title")] = startup::applicationTitle();
    for (const char *name :
         {"Load1", "Exit1", "Start1", "GiveUp2", "Comment1", "About1", "LoadPhoto1"})
        texts[QString::fromLatin1(name)] = child<QAction>(&form, name)->text();
    for (const char *name : {"File1", "Game1"})
        texts[QString::fromLatin1(name)] = child<QMenu>(&form, name)->title();
    for (const char *name : {"LoadBtn", "StartBtn", "GiveUpbtn", "ExitBtn"})
        texts[QString::fromLatin1(name) + QStringLiteral(" hint")] =
            child<QWidget>(&form, name)->toolTip();
    for (const char *name : {"Panel19", "Panel20"})
        texts[QString::fromLatin1(name)] = child<Panel>(&form, name)->caption();
    const QStringList filters = form.openDialog()->filterTexts();
    texts[QStringLiteral("list-file filter")] = filters.value(0);
    texts[QStringLiteral("AboutBox title")] = about.windowTitle();
    for (const char *name : {"ProductName", "Version", "Copyright"})
        texts[QString::fromLatin1(name)] = child<QLabel>(&about, name)->text();
    texts[QStringLiteral("OKButton")] = child<QPushButton>(&about, "OKButton")->text();
    texts[QStringLiteral("Form3 title")] = comment.windowTitle();
    texts[QStringLiteral("Form3 OK")] = child<QPushButton>(&comment, "BitBtn1")->text();
    using game::Ending;
    texts[QStringLiteral("win")] = GameWords::headline({game::Cue::Tada, Ending::Win, 1});
    texts[QStringLiteral("early give-up")] =
        GameWords::headline({game::Cue::Chimes, Ending::GiveUp, 300});
    texts[QStringLiteral("late give-up")] =
        GameWords::headline({game::Cue::Chimes, Ending::GiveUp, 301});
    texts[QStringLiteral("time line")] = GameWords::timeLine(3661);
    texts[QStringLiteral("list file error")] =
        QCoreApplication::translate("TForm1", "ファイル %1 は開けません。");
    return texts;
}

// Where a text may not reach: its control's inside, and no other control beside it.
struct Placed {
    QString where;
    QString text;
    QFont font;
    QRect drawn; // the text's extent, in the window's coordinates
    QRect room;  // where it must stay
};

QRect inWindow(const QWidget *widget, const QRect &rect)
{
    return QRect(widget->mapTo(widget->window(), rect.topLeft()), rect.size());
}

// Where a text is drawn in box with these alignment flags, which it may reach beyond:
// across, its advance; up and down, its glyphs (a CJK font's line is taller than its
// glyphs).
QRect textExtent(const QFont &font, const QString &text, const QRect &box, int flags)
{
    const QFontMetrics metrics(font);
    const QRect line = metrics.boundingRect(box, flags | Qt::TextSingleLine, text);
    const QRect glyphs =
        metrics.tightBoundingRect(text).translated(0, line.top() + metrics.ascent());
    return QRect(line.left(), glyphs.top(), line.width(), glyphs.height());
}

// A panel's caption is drawn centred inside its bevels.
Placed panelCaption(const Panel *panel)
{
    const int bevels = (panel->bevelOuter() != Panel::Bevel::None ? 1 : 0) +
                       (panel->bevelInner() != Panel::Bevel::None ? 1 : 0);
    const QRect inside = panel->rect().adjusted(bevels, bevels, -bevels, -bevels);
    return {panel->objectName(), panel->caption(), panel->font(),
            inWindow(panel, textExtent(panel->font(), panel->caption(), inside, Qt::AlignCenter)),
            inWindow(panel, inside)};
}

// A label sizes itself to its text; it must stay inside its parent's inside.
Placed labelText(const QLabel *label, int parentInset)
{
    const QWidget *parent = label->parentWidget();
    const QRect room =
        parent->rect().adjusted(parentInset, parentInset, -parentInset, -parentInset);
    return {label->objectName(), label->text(), label->font(),
            inWindow(label, textExtent(label->font(), label->text(), label->contentsRect(),
                                       int(label->alignment()))),
            inWindow(parent, room)};
}

// The OK button's caption beside its glyph, inside the button's frame.
QList<Placed> okButtonParts(const OkButton *button)
{
    const QSize caption =
        button->fontMetrics().size(Qt::TextSingleLine | Qt::TextShowMnemonic, button->text());
    const OkButton::Layout layout =
        OkButton::layout(button->size(), caption, button->glyphPlacement());
    const QRect room = inWindow(button, button->rect().adjusted(2, 2, -2, -2));
    const QRect captionRect = inWindow(button, layout.caption);
    return {{button->objectName() + QStringLiteral(" glyph"), QString(), button->font(),
             inWindow(button, layout.glyph), room},
            {button->objectName(), button->text(), button->font(), captionRect,
             room.intersected(QRect(inWindow(button, layout.glyph).right() + 1, room.top(),
                                    room.width(), room.height()))}};
}

// Sibling controls a text may not run into.
QStringList overlaps(const Placed &placed, const QWidget *control)
{
    QStringList found;
    const QWidget *parent = control->parentWidget();
    for (const QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (sibling == control || sibling->isHidden())
            continue;
        if (inWindow(parent, sibling->geometry()).intersects(placed.drawn))
            found << QStringLiteral("%1 %2 runs into %3")
                         .arg(placed.where, placed.text, sibling->objectName());
    }
    return found;
}

QStringList outOfRoom(const QList<Placed> &placed)
{
    QStringList problems;
    for (const Placed &p : placed) {
        if (!p.room.contains(p.drawn))
            problems << QStringLiteral("%1 \"%2\" drawn at %3,%4 %5x%6 outside %7,%8 %9x%10")
                            .arg(p.where, p.text)
                            .arg(p.drawn.x())
                            .arg(p.drawn.y())
                            .arg(p.drawn.width())
                            .arg(p.drawn.height())
                            .arg(p.room.x())
                            .arg(p.room.y())
                            .arg(p.room.width())
                            .arg(p.room.height());
    }
    return problems;
}

// The letter after a single "&", which Alt and the letter choose.
QChar mnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (text.at(i + 1) != u'&')
                return text.at(i + 1).toLower();
            ++i;
        }
    }
    return {};
}

// Within the menu bar and within each menu no two items share a mnemonic.
QStringList mnemonicClashes(const QList<QAction *> &actions, const QString &where)
{
    QStringList clashes;
    QMap<QChar, QString> taken;
    for (const QAction *action : actions) {
        const QChar letter = mnemonicOf(action->text());
        if (letter.isNull())
            continue;
        if (taken.contains(letter))
            clashes << QStringLiteral("%1: %2 and %3 share the mnemonic %4")
                           .arg(where, taken.value(letter), action->text(), letter);
        taken.insert(letter, action->text());
    }
    return clashes;
}

// Boxes or blanks: a character no font in the fallback chain has. And Chinese or Korean
// drawn with a font of another region's glyph forms.
QStringList glyphProblems(const QString &where, const QString &text, const QFont &font,
                          const QString &language)
{
    QStringList problems;
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QString region = language == u"zh_CN"   ? QStringLiteral("CJK SC")
                           : language == u"zh_TW" ? QStringLiteral("CJK TC")
                           : language == u"ko"    ? QStringLiteral("CJK KR")
                                                  : QString();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (std::find(glyphs.cbegin(), glyphs.cend(), 0u) != glyphs.cend())
            problems << QStringLiteral("%1 \"%2\" has a character no font draws").arg(where, text);
    }
    if (region.isEmpty())
        return problems;
    // each stretch of Han or Hangul on its own, to see which font draws it
    static const QRegularExpression cjk(QStringLiteral("[\\p{Han}\\p{Hangul}]+"));
    for (const QRegularExpressionMatch &match : cjk.globalMatch(text)) {
        QTextLayout stretch(match.captured(), font);
        stretch.beginLayout();
        stretch.createLine();
        stretch.endLayout();
        for (const QGlyphRun &run : stretch.glyphRuns()) {
            const QString family = run.rawFont().familyName();
            if (!family.contains(region))
                problems << QStringLiteral("%1 \"%2\" drawn in %3").arg(where, text, family);
        }
    }
    return problems;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosen_data();
    void chosen();
    void everyShippedLanguageLoads();
    void untranslatedTextsAreTheOriginals_data();
    void untranslatedTextsAreTheOriginals();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void mainWindowTextsFit_data();
    void mainWindowTextsFit();
    void secondaryWindowTextsFit_data();
    void secondaryWindowTextsFit();
};

// The messages locale as LC_ALL/LC_MESSAGES/LANG give it, and the desktop's
// preferred languages as QLocale::uiLanguages() lists them (LANGUAGE first).
void TestLanguages::chosen_data()
{
    QTest::addColumn<QString>("messagesLocale");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language"); // empty: none, the source texts
    QTest::newRow("nothing set") << "" << QStringList{} << "";
    QTest::newRow("C") << "C" << QStringList{"C"} << "";
    QTest::newRow("POSIX") << "POSIX" << QStringList{"C"} << "";
    QTest::newRow("C.UTF-8") << "C.UTF-8" << QStringList{"C"} << "";
    QTest::newRow("C sets LANGUAGE aside") << "C" << QStringList{"de"} << "";
    QTest::newRow("German") << "de_DE.UTF-8" << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Swiss German") << "de_CH.UTF-8" << QStringList{"de-CH", "de"} << "de";
    QTest::newRow("Austrian, modifier") << "de_AT.UTF-8@euro" << QStringList{"de-AT"} << "de";
    QTest::newRow("US English") << "en_US.UTF-8" << QStringList{"en-US", "en"} << "en";
    QTest::newRow("British English") << "en_GB.UTF-8" << QStringList{"en-GB"} << "en";
    QTest::newRow("Japanese") << "ja_JP.UTF-8" << QStringList{"ja-JP", "ja"} << "ja";
    QTest::newRow("Brazilian") << "pt_BR.UTF-8" << QStringList{"pt-BR", "pt"} << "pt_BR";
    QTest::newRow("Portugal") << "pt_PT.UTF-8" << QStringList{"pt-PT", "pt"} << "pt_BR";
    QTest::newRow("mainland Chinese") << "zh_CN.UTF-8" << QStringList{"zh-CN"} << "zh_CN";
    QTest::newRow("Singapore Chinese") << "zh_SG.UTF-8" << QStringList{"zh-SG"} << "zh_CN";
    QTest::newRow("Taiwan Chinese") << "zh_TW.UTF-8" << QStringList{"zh-TW"} << "zh_TW";
    QTest::newRow("Hong Kong Chinese") << "zh_HK.UTF-8" << QStringList{"zh-HK"} << "zh_TW";
    QTest::newRow("Traditional script") << "zh_TW.UTF-8" << QStringList{"zh-Hant"} << "zh_TW";
    QTest::newRow("Korean") << "ko_KR.UTF-8" << QStringList{"ko-KR", "ko"} << "ko";
    QTest::newRow("Russian") << "ru_RU.UTF-8" << QStringList{"ru-RU", "ru"} << "ru";
    QTest::newRow("LANGUAGE first") << "de_DE.UTF-8" << QStringList{"fr", "de-DE"} << "fr";
    QTest::newRow("first shipped one")
        << "nl_NL.UTF-8" << QStringList{"nl-NL", "nl", "it", "de"} << "it";
    QTest::newRow("not shipped: English") << "nl_NL.UTF-8" << QStringList{"nl-NL", "nl"} << "en";
}

void TestLanguages::chosen()
{
    QFETCH(QString, messagesLocale);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    const std::optional<QString> chosen = languages::chosen(messagesLocale, uiLanguages);
    QCOMPARE(chosen.value_or(QString()), language);
}

// Each shipped language has its translation in the build tree, and Qt's own for it
// is there too (qt6-translations-l10n), but for English, which Qt is written in.
void TestLanguages::everyShippedLanguageLoads()
{
    QCOMPARE(languages::shipped().size(), 11);
    for (const QString &language : languages::shipped()) {
        const languages::Translation translation(language);
        QVERIFY2(translation.loaded(), qPrintable(language));
        QCOMPARE(translation.qtLoaded(), language != u"en");
    }
}

// Under C, and in Japanese, every text is the one the windows were designed with.
void TestLanguages::untranslatedTextsAreTheOriginals_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("C") << QString();
    QTest::newRow("ja") << QStringLiteral("ja");
}

void TestLanguages::untranslatedTextsAreTheOriginals()
{
    QFETCH(QString, language);
    const Installed installed(language);
    ProgramFixture program;
    QVERIFY(program.start());
    const QMap<QString, QString> expected{
        {"Form1 title", "Tilorama 15"},
        {"application title", "Quadrelle 15 Puzzle"},
        {"File1", "&File"},
        {"Load1", "&Load"},
        {"Exit1", "E&xit"},
        {"Game1", "&Game"},
        {"Start1", "&Start"},
        {"GiveUp2", "&Give Up"},
        {"Comment1", "&Comment"},
        {"About1", "&About"},
        {"LoadBtn hint", "File Open"},
        {"StartBtn hint", "Game Start"},
        {"GiveUpbtn hint", "Give Up"},
        {"ExitBtn hint", "Exit"},
        {"Panel19", "Move:  0"},
        {"Panel20", "Time:00:00:00"},
        {"list-file filter", "パズル画像リスト (*.LST)"},
        {"AboutBox title", "バージョン情報"},
        {"ProductName", "Quadrelle"},
        {"Version", "15 Puzlle"},
        {"Copyright", "Copyright (C) 2026 Quadrelle team"},
        {"OKButton", "OK"},
        {"Form3 title", "コメント"},
        {"Form3 OK", "OK"},
        {"win", "You Success! Congratulation!"},
        {"early give-up", "もうギブアップ？"},
        {"late give-up", "次はがんばってね！"},
        {"time line", "Time is 01:01:01"},
        {"list file error", "ファイル %1 は開けません。"},
    };
    const QMap<QString, QString> shown =
        shownTexts(program.form(), program.windows().aboutBox(), program.windows().form3());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(shown.value(it.key()), it.value());
    QCOMPARE(program.windows().form2().windowTitle(), QString());
    if (!language.isEmpty())
        return;
    // a count among the English texts reads as English counts, never "move(s)"
    QCOMPARE(GameWords::movesLeftCaption(1), QStringLiteral("1 move left at best"));
    QCOMPARE(GameWords::movesLeftCaption(50), QStringLiteral("50 moves left at best"));
    QCOMPARE(QCoreApplication::translate("HintController", "about %n move(s) left", nullptr, 1),
             QStringLiteral("about 1 move left"));
    QCOMPARE(QCoreApplication::translate("HintController", "about %n move(s) left", nullptr, 80),
             QStringLiteral("about 80 moves left"));
}

// No text of a translated window is left in Japanese; English has no CJK at all.
void TestLanguages::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages::shipped()) {
        if (language != u"ja")
            QTest::newRow(qPrintable(language)) << language;
    }
}

void TestLanguages::everyTextIsTranslated()
{
    QFETCH(QString, language);
    const languages::Translation translation(language);
    ProgramFixture program;
    QVERIFY(program.start());
    const QMap<QString, QString> shown =
        shownTexts(program.form(), program.windows().aboutBox(), program.windows().form3());
    QStringList untranslated;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (it.value().isEmpty() || hasKana(it.value()))
            untranslated << it.key() + QStringLiteral(": ") + it.value();
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
    if (language == u"en") {
        QCOMPARE(GameWords::movesLeftCaption(1), QStringLiteral("1 move left at best"));
        QCOMPARE(GameWords::movesLeftCaption(2), QStringLiteral("2 moves left at best"));
        for (const QString &text : shown)
            QVERIFY2(std::all_of(text.cbegin(), text.cend(),
                                 [](QChar c) { return c.unicode() < 0x2000; }),
                     qPrintable(text));
    }
}

void TestLanguages::mainWindowTextsFit_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : testedLanguages())
        QTest::newRow(language.isEmpty() ? "C" : qPrintable(language)) << language;
}

// The main window keeps its size; its counters, at their widest, stay inside their
// fields; the menu bar holds its items in one row; no two items of the menu bar or of
// one menu share a mnemonic; no character lacks a glyph.
void TestLanguages::mainWindowTextsFit()
{
    QFETCH(QString, language);
    const Installed installed(language);
    ProgramFixture program;
    QVERIFY(program.start());
    TForm1 &form = program.form();
    QCOMPARE(form.centralWidget()->size(), QSize(323, 386));

    QStringList problems;
    auto *const moves = child<Panel>(&form, "Panel19");
    auto *const clock = child<Panel>(&form, "Panel20");
    QList<Placed> placed;
    for (const std::int16_t count : {std::int16_t(0), std::int16_t(-88), std::int16_t(888)}) {
        moves->setCaption(GameWords::moveCaption(count));
        placed << panelCaption(moves);
    }
    for (const std::int32_t seconds : {0, 88 * 3600 + 88 * 60 + 88}) {
        clock->setCaption(GameWords::timeCaption(seconds));
        placed << panelCaption(clock);
    }
    // the tile numbers, each in its fixed label, which clips them: in every language
    // their glyphs stay between its top and bottom (across, the designed font's bold
    // digits overhang their narrow label by a pixel in any language, invisibly)
    for (int tile = 0; tile < grid::Standard.cellCount(); ++tile) {
        const QLabel *number = form.tileLabel(tile);
        const QRect line = textExtent(number->font(), number->text(), number->contentsRect(),
                                      int(number->alignment()));
        placed << Placed{number->objectName(), number->text(), number->font(),
                         inWindow(number, QRect(0, line.top(), number->width(), line.height())),
                         inWindow(number, number->rect())};
    }
    problems << outOfRoom(placed);
    for (const Placed &p : std::as_const(placed))
        problems << glyphProblems(p.where, p.text, p.font, language);

    // the tool bar's count of the moves a hint found, every plural form
    auto *const movesLeft = child<QLabel>(&form, "MovesLeft");
    for (const int n : {1, 2, 3, 5, 11, 21, 22, 80}) {
        const QString text = GameWords::movesLeftCaption(n);
        const Placed left{
            movesLeft->objectName(), text, movesLeft->font(),
            inWindow(movesLeft, textExtent(movesLeft->font(), text, movesLeft->contentsRect(),
                                           int(movesLeft->alignment()))),
            inWindow(movesLeft, movesLeft->rect())};
        problems << outOfRoom({left}) << glyphProblems(left.where, text, left.font, language);
    }

    // a win's figures in the same part of the tool bar: every plural form of the moves and
    // of the moves over the shortest, at a time of an hour less a second
    const auto *const figures = child<QLabel>(&form, "SolveFigures");
    const auto *const shortest = child<QLabel>(&form, "SolveShortest");
    for (const int n : {1, 2, 3, 5, 11, 21, 22, 80, 888}) {
        game::SolveLog log;
        log.ms = 59 * 60000 + 58880; // 59:58.88
        for (const std::int32_t moves : {n, n + 100}) {
            log.moveCount = moves;
            log.shortest = moves - n;
            for (const auto &[line, text] :
                 {std::pair{figures, SolveFigures::figuresLine(log)},
                  std::pair{shortest, SolveFigures::shortestLine(log)}}) {
                const Placed shown{
                    line->objectName(), text, line->font(),
                    inWindow(line, textExtent(line->font(), text, line->contentsRect(),
                                              int(line->alignment()))),
                    inWindow(line, line->rect())};
                problems << outOfRoom({shown})
                         << glyphProblems(shown.where, text, shown.font, language);
            }
        }
    }

    const QMenuBar *bar = form.menuBar();
    const QList<QAction *> items = bar->actions();
    const int row = bar->actionGeometry(items.first()).top();
    problems << mnemonicClashes(items, QStringLiteral("menu bar"));
    for (QAction *item : items) {
        const QRect geometry = bar->actionGeometry(item);
        if (geometry.top() != row || geometry.right() >= bar->width())
            problems << QStringLiteral("menu bar item %1 outside the one row").arg(item->text());
        problems << glyphProblems(item->text(), item->text(), bar->font(), language);
        if (QMenu *menu = item->menu()) {
            problems << mnemonicClashes(menu->actions(), menu->title());
            for (QAction *entry : menu->actions())
                problems << glyphProblems(entry->text(), entry->text(), menu->font(), language);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestLanguages::secondaryWindowTextsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("dpi");
    for (const QString &language : testedLanguages()) {
        for (const int dpi : {96, 120, 192}) {
            const QString name = (language.isEmpty() ? QStringLiteral("C") : language) +
                                 QStringLiteral(" at %1 dpi").arg(dpi);
            QTest::newRow(qPrintable(name)) << language << dpi;
        }
    }
}

// The result dialog with each of its headlines and the longest time line, the about
// box and the comment window, fitted to a screen of that resolution: every label
// inside its window or panel and clear of the other controls, each OK button's caption
// beside its glyph inside the button; the replay window's texts drawn by its fonts.
void TestLanguages::secondaryWindowTextsFit()
{
    QFETCH(QString, language);
    QFETCH(int, dpi);
    const Installed installed(language);

    QStringList problems;
    const auto check = [&](const QList<Placed> &placed, const QWidget *control) {
        problems << outOfRoom(placed);
        for (const Placed &p : placed) {
            if (!p.text.isEmpty())
                problems << glyphProblems(p.where, p.text, p.font, language);
            if (control)
                problems << overlaps(p, control);
        }
    };
    const auto checkOkButton = [&](QWidget &window) {
        auto *const button = window.findChild<OkButton *>();
        check(okButtonParts(button), nullptr);
    };

    TForm2 form2(dpi, nullptr);
    using game::Ending;
    for (const game::Result &result : {game::Result{game::Cue::Tada, Ending::Win, 0},
                                       game::Result{game::Cue::Chimes, Ending::GiveUp, 300},
                                       game::Result{game::Cue::Chimes, Ending::GiveUp, 301}}) {
        form2.label1()->setCaption(GameWords::headline(result));
        form2.label2()->setCaption(GameWords::timeLine(88 * 3600 + 88 * 60 + 88));
        check({labelText(form2.label1(), 0)}, form2.label1());
        check({labelText(form2.label2(), 0)}, form2.label2());
    }
    checkOkButton(form2);

    TAboutBox about(dpi, nullptr);
    for (const char *name : {"ProductName", "Version", "Copyright"}) {
        const auto *label = child<QLabel>(&about, name);
        check({labelText(label, 2)}, label);
    }
    checkOkButton(about);

    TForm3 form3(dpi, nullptr);
    checkOkButton(form3);

    // the windows that size themselves to their texts: their OK buttons keep their size
    // (the swap named with the widest tile numbers, two digits each)
    HintDialog hint;
    // the unsolvable deal's window offers Give Up, worded as the Game menu's item
    const QAction giveUp(QCoreApplication::translate("TForm1", "&Give Up"));
    for (const QStringList &lines :
         {GameWords::hintUnavailableLines(), GameWords::unsolvableLines(13, 14)}) {
        const bool unsolvable = lines == GameWords::unsolvableLines(13, 14);
        hint.setLines(lines, unsolvable ? &giveUp : nullptr);
        for (const QLabel *line : hint.findChildren<QLabel *>(QRegularExpression("^Line")))
            check({labelText(line, 0)}, line);
        checkOkButton(hint);
        const auto *const offer = child<QPushButton>(&hint, "BitBtn2");
        if (!unsolvable)
            continue;
        QString caption = offer->text();
        caption.remove(u'&');
        const QRect inside = offer->rect().adjusted(4, 2, -4, -2);
        const Placed placed{
            offer->objectName(), caption, offer->font(),
            inWindow(offer, textExtent(offer->font(), caption, inside, Qt::AlignCenter)),
            inWindow(offer, inside)};
        check({placed}, offer);
        if (!hint.rect().contains(offer->geometry()))
            problems << QStringLiteral("the Give Up button leaves the hint window");
    }
    BestTimesWindow bestTimes(nullptr, dpi);
    checkOkButton(bestTimes);
    // its pages and buttons each have a letter of their own
    QMap<QChar, QString> taken;
    QStringList captions;
    const auto *pages = bestTimes.findChild<QTabWidget *>();
    for (int i = 0; i < pages->count(); ++i)
        captions << pages->tabText(i);
    for (const QPushButton *button : bestTimes.findChildren<QPushButton *>())
        captions << button->text();
    for (const QString &caption : std::as_const(captions)) {
        const QChar letter = mnemonicOf(caption);
        if (letter.isNull())
            continue;
        if (taken.contains(letter))
            problems << QStringLiteral("Best Times: %1 and %2 share the mnemonic %3")
                            .arg(taken.value(letter), caption, letter);
        taken.insert(letter, caption);
        problems << glyphProblems(caption, caption, bestTimes.font(), language);
    }
    problems << glyphProblems(QStringLiteral("Form3 title"), form3.windowTitle(), form3.font(),
                              language);
    // the replay window sizes itself to its texts: each has its glyphs
    const ReplayWindow replay(nullptr);
    problems << glyphProblems(QStringLiteral("ReplayWindow title"), replay.windowTitle(),
                              replay.font(), language);
    for (const QPushButton *button : replay.findChildren<QPushButton *>())
        problems << glyphProblems(button->objectName(), button->text(), button->font(), language);
    const auto *const pace = replay.findChild<QComboBox *>();
    for (int i = 0; i < pace->count(); ++i)
        problems << glyphProblems(pace->objectName(), pace->itemText(i), pace->font(), language);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
