// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/aboutbox.h"
#include "dialogs/commentwindow.h"
#include "dialogs/resultdialog.h"
#include "widgets/label.h"
#include "widgets/okbutton.h"
#include "widgets/screenfit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

enum class Window { Form2, AboutBox, Form3 };

std::unique_ptr<SecondaryWindow> makeWindow(Window which, qreal dpi, QWidget *parent = nullptr)
{
    switch (which) {
    case Window::Form2:
        return std::make_unique<TForm2>(dpi, parent);
    case Window::AboutBox:
        return std::make_unique<TAboutBox>(dpi, parent);
    case Window::Form3:
        return std::make_unique<TForm3>(dpi, parent);
    }
    return nullptr;
}

QWidget *control(QWidget *window, const char *name)
{
    return window->findChild<QWidget *>(QLatin1String(name));
}

// The ratio the window's controls were scaled by: the text height of its font
// against that of its design font size, or 1 on a 120 dpi screen.
std::pair<int, int> scaleRatio(QWidget *window, qreal dpi)
{
    if (qRound(dpi) == 120)
        return {1, 1};
    QFont design = window->font();
    design.setPixelSize(window->objectName() == QLatin1String("AboutBox") ? 16 : 17);
    return {QFontMetrics(window->font()).height(), QFontMetrics(design).height()};
}

QRect scaledFor(QWidget *window, qreal dpi, const QRect &design)
{
    const auto [numerator, denominator] = scaleRatio(window, dpi);
    return ScreenFit::scaledEdges(design, numerator, denominator);
}

QSize scaledFor(QWidget *window, qreal dpi, const QSize &design)
{
    const auto [numerator, denominator] = scaleRatio(window, dpi);
    return ScreenFit::scaledSize(design, numerator, denominator);
}

struct Showing {
    bool openAfterAction = false;
    int result = -1;
};

// Shows the dialog modally; action runs once it is open and active. A dialog the
// action left open is closed through its frame, as the user would.
Showing showModally(QDialog *dialog, const std::function<void()> &action)
{
    Showing showing;
    QTimer::singleShot(0, dialog, [&] {
        if (!QTest::qWaitForWindowActive(dialog)) {
            dialog->done(-2);
            return;
        }
        action();
        showing.openAfterAction = dialog->isVisible();
        if (showing.openAfterAction)
            dialog->close();
    });
    showing.result = dialog->exec();
    return showing;
}

} // namespace

Q_DECLARE_METATYPE(Window)

class TestSecondaryWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlGeometry_data();
    void controlGeometry();
    void windowSize_data();
    void windowSize();
    void commentWindowSize();
    void fontScaled_data();
    void fontScaled();
    void memoFollowsTheWidthOnly();

    void okButtonLayout_data();
    void okButtonLayout();

    void keys_data();
    void keys();
    void frameCloseIsRejected_data();
    void frameCloseIsRejected();
    void commentWindowKeepsFocus();
    void firstPositionThenWhereLeft_data();
    void firstPositionThenWhereLeft();
    void commentWindowKeepsItsSize();
    void commentLines();

    void resultLabelsSizeToText();
    void texts();
    void colours();
};

void TestSecondaryWindows::controlGeometry_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<bool>("selfSizing");

    struct Row {
        Window window;
        const char *name;
        QRect design;
        bool selfSizing;
    };
    const Row rows[] = {
        {Window::Form2, "Image1", {13, 10, 80, 79}, false},
        {Window::Form2, "Label1", {105, 18, 244, 24}, true},
        {Window::Form2, "Label2", {105, 58, 120, 24}, true},
        {Window::Form2, "BitBtn1", {257, 54, 89, 33}, false},
        {Window::AboutBox, "Panel1", {14, 14, 307, 151}, false},
        {Window::AboutBox, "ProgramIcon", {14, 14, 103, 99}, false},
        {Window::AboutBox, "ProductName", {133, 27, 160, 24}, true},
        {Window::AboutBox, "Version", {133, 72, 70, 24}, true},
        {Window::AboutBox, "Copyright", {10, 119, 288, 24}, true},
        {Window::AboutBox, "OKButton", {100, 173, 130, 46}, false},
        {Window::Form3, "BitBtn1", {122, 184, 89, 33}, false},
    };
    for (const qreal dpi : {qreal(120), qreal(96)}) {
        for (const Row &row : rows) {
            QTest::addRow("%s %s %d dpi",
                          row.window == Window::Form2      ? "Form2"
                          : row.window == Window::AboutBox ? "AboutBox"
                                                           : "Form3",
                          row.name, qRound(dpi))
                << row.window << dpi << QString::fromLatin1(row.name) << row.design
                << row.selfSizing;
        }
    }
}

// At 120 dpi every control has its design geometry; at 96 dpi its edges are scaled.
// Self-sizing labels keep their (scaled) top-left corner and fit their text.
void TestSecondaryWindows::controlGeometry()
{
    QFETCH(Window, window);
    QFETCH(qreal, dpi);
    QFETCH(QString, name);
    QFETCH(QRect, design);
    QFETCH(bool, selfSizing);

    const auto dialog = makeWindow(window, dpi);
    QWidget *widget = control(dialog.get(), name.toLatin1().constData());
    QVERIFY(widget);
    const QRect expected = scaledFor(dialog.get(), dpi, design);
    if (selfSizing) {
        QCOMPARE(widget->pos(), expected.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
    } else {
        QCOMPARE(widget->geometry(), expected);
    }
}

void TestSecondaryWindows::windowSize_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<QSize>("design");
    for (const qreal dpi : {qreal(120), qreal(96)}) {
        const int d = qRound(dpi);
        QTest::addRow("Form2 client, %d dpi", d) << Window::Form2 << dpi << QSize(364, 97);
        QTest::addRow("AboutBox client, %d dpi", d) << Window::AboutBox << dpi << QSize(335, 229);
    }
}

// The client size is scaled with the controls, and a fixed dialog frame keeps it.
void TestSecondaryWindows::windowSize()
{
    QFETCH(Window, window);
    QFETCH(qreal, dpi);
    QFETCH(QSize, design);
    const auto dialog = makeWindow(window, dpi);
    const QSize expected = scaledFor(dialog.get(), dpi, design);
    QCOMPARE(dialog->size(), expected);
    QCOMPARE(dialog->minimumSize(), expected);
    QCOMPARE(dialog->maximumSize(), expected);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->size(), expected);
}

// The comment window's size includes its frame, which the offscreen platform
// draws 2 pixels wide, and it is not scaled.
void TestSecondaryWindows::commentWindowSize()
{
    for (const qreal dpi : {qreal(120), qreal(96)}) {
        TForm3 form(dpi, nullptr);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.frameGeometry().size(), QSize(324, 256));
        QVERIFY(form.size() != form.frameGeometry().size());
        QCOMPARE(control(&form, "Memo1")->width(), form.width());
    }
}

void TestSecondaryWindows::fontScaled_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("Form2 120") << Window::Form2 << qreal(120) << 17;
    QTest::newRow("Form2 96") << Window::Form2 << qreal(96) << 14;
    QTest::newRow("AboutBox 120") << Window::AboutBox << qreal(120) << 16;
    QTest::newRow("AboutBox 96") << Window::AboutBox << qreal(96) << 13;
    QTest::newRow("Form3 120") << Window::Form3 << qreal(120) << 17;
    QTest::newRow("Form3 96") << Window::Form3 << qreal(96) << 14;
}

void TestSecondaryWindows::fontScaled()
{
    QFETCH(Window, window);
    QFETCH(qreal, dpi);
    QFETCH(int, pixelSize);
    const auto dialog = makeWindow(window, dpi);
    QCOMPARE(dialog->font().family(), QStringLiteral("System"));
    QCOMPARE(dialog->font().pixelSize(), pixelSize);
    // Every control takes the window's font.
    const QList<QWidget *> children = dialog->findChildren<QWidget *>();
    for (const QWidget *child : children)
        QCOMPARE(child->font().pixelSize(), pixelSize);
}

void TestSecondaryWindows::memoFollowsTheWidthOnly()
{
    for (const qreal dpi : {qreal(120), qreal(96)}) {
        TForm3 form(dpi, nullptr);
        QWidget *memo = control(&form, "Memo1");
        QWidget *button = control(&form, "BitBtn1");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const int height = scaledFor(&form, dpi, QRect(0, 0, 316, 177)).height();
        QCOMPARE(memo->geometry(), QRect(0, 0, form.width(), height));
        const QRect buttonBefore = button->geometry();
        form.resize(500, 400);
        QCOMPARE(memo->geometry(), QRect(0, 0, 500, height));
        form.resize(150, 120);
        QCOMPARE(memo->geometry(), QRect(0, 0, 150, height));
        QCOMPARE(button->geometry(), buttonBefore);
    }
}

void TestSecondaryWindows::okButtonLayout_data()
{
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("caption");
    QTest::newRow("result dialog") << QSize(89, 33) << QSize(21, 20);
    QTest::newRow("about box") << QSize(130, 46) << QSize(19, 19);
    QTest::newRow("narrow") << QSize(40, 20) << QSize(30, 14);
}

void TestSecondaryWindows::okButtonLayout()
{
    QFETCH(QSize, button);
    QFETCH(QSize, caption);
    using Placement = OkButton::GlyphPlacement;

    const OkButton::Layout together = OkButton::layout(button, caption, Placement::WithCaption);
    QCOMPARE(together.caption.left() - (together.glyph.left() + together.glyph.width()), 4);
    const int leftGap = together.glyph.left();
    const int rightGap = button.width() - (together.caption.left() + together.caption.width());
    QVERIFY2(qAbs(leftGap - rightGap) <= 1, "glyph and caption not centred together");
    QCOMPARE(together.caption.size(), caption);

    const OkButton::Layout apart = OkButton::layout(button, caption, Placement::LeftEdge);
    QCOMPARE(apart.glyph.left(), 2);
    const int restLeft = apart.glyph.left() + apart.glyph.width();
    const int before = apart.caption.left() - restLeft;
    const int after = button.width() - (apart.caption.left() + apart.caption.width());
    QVERIFY2(qAbs(before - after) <= 1, "caption not centred between glyph and right edge");

    for (const OkButton::Layout &layout : {together, apart}) {
        QCOMPARE(layout.glyph.size(), QSize(OkButton::GlyphSize, OkButton::GlyphSize));
        QVERIFY(qAbs(layout.glyph.center().y() - button.height() / 2) <= 1);
        QVERIFY(qAbs(layout.caption.center().y() - button.height() / 2) <= 1);
    }
}

void TestSecondaryWindows::keys_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Form2 Return") << Window::Form2 << int(Qt::Key_Return) << true;
    QTest::newRow("Form2 Enter") << Window::Form2 << int(Qt::Key_Enter) << true;
    QTest::newRow("Form2 Escape") << Window::Form2 << int(Qt::Key_Escape) << false;
    QTest::newRow("AboutBox Return") << Window::AboutBox << int(Qt::Key_Return) << true;
    QTest::newRow("AboutBox Escape") << Window::AboutBox << int(Qt::Key_Escape) << false;
    QTest::newRow("Form3 Escape") << Window::Form3 << int(Qt::Key_Escape) << false;
}

// Keys go to the control that has the focus when the window opens.
void TestSecondaryWindows::keys()
{
    QFETCH(Window, window);
    QFETCH(int, key);
    QFETCH(bool, closes);
    const auto dialog = makeWindow(window, 120);
    const char *focused = window == Window::AboutBox ? "OKButton"
                          : window == Window::Form2  ? "BitBtn1"
                                                     : "Memo1";
    QWidget *focus = nullptr;
    const Showing showing = showModally(dialog.get(), [&] {
        focus = QApplication::focusWidget();
        QTest::keyClick(focus, Qt::Key(key));
    });
    QCOMPARE(focus, control(dialog.get(), focused));
    QCOMPARE(showing.openAfterAction, !closes);
    QCOMPARE(showing.result, closes ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

void TestSecondaryWindows::frameCloseIsRejected_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("Form2") << Window::Form2;
    QTest::newRow("AboutBox") << Window::AboutBox;
    QTest::newRow("Form3") << Window::Form3;
}

void TestSecondaryWindows::frameCloseIsRejected()
{
    QFETCH(Window, window);
    const auto dialog = makeWindow(window, 120);
    int result = -1;
    QTimer::singleShot(0, dialog.get(), [&] { dialog->close(); });
    result = dialog->exec();
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!dialog->isVisible());
}

// Enter in the text box is a line break; the focus comes back where it was left.
void TestSecondaryWindows::commentWindowKeepsFocus()
{
    TForm3 form(120, nullptr);
    form.setLines({QStringLiteral("first"), QStringLiteral("second")});
    auto *memo = qobject_cast<QPlainTextEdit *>(control(&form, "Memo1"));
    QWidget *button = control(&form, "BitBtn1");

    QWidget *focusAtOpen = nullptr;
    QWidget *focusAfterTab = nullptr;
    bool openAfterEnter = false;
    const Showing first = showModally(&form, [&] {
        focusAtOpen = QApplication::focusWidget();
        QTest::keyClick(memo, Qt::Key_Return);
        openAfterEnter = form.isVisible();
        QTest::keyClick(memo, Qt::Key_Tab);
        focusAfterTab = QApplication::focusWidget();
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QCOMPARE(focusAtOpen, memo);
    QVERIFY(openAfterEnter);
    QCOMPARE(form.lines(),
             QStringList({QString(), QStringLiteral("first"), QStringLiteral("second")}));
    QCOMPARE(focusAfterTab, button);
    QVERIFY(!first.openAfterAction);
    QCOMPARE(first.result, int(QDialog::Accepted));

    const Showing second = showModally(&form, [&] {
        focusAtOpen = QApplication::focusWidget();
        QTest::keyClick(focusAtOpen, Qt::Key_Return);
    });
    QCOMPARE(focusAtOpen, button);
    QVERIFY(!second.openAfterAction);
    QCOMPARE(second.result, int(QDialog::Accepted));
}

void TestSecondaryWindows::firstPositionThenWhereLeft_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<QPoint>("first"); // (-1, -1): centred on the screen
    for (const qreal dpi : {qreal(120), qreal(96)}) {
        const int d = qRound(dpi);
        QTest::addRow("Form2 %d dpi", d) << Window::Form2 << dpi << QPoint(200, 109);
        QTest::addRow("Form3 %d dpi", d) << Window::Form3 << dpi << QPoint(339, 328);
        QTest::addRow("AboutBox %d dpi", d) << Window::AboutBox << dpi << QPoint(-1, -1);
    }
}

// Positions are not scaled; a window moved by the user reopens where it was left.
void TestSecondaryWindows::firstPositionThenWhereLeft()
{
    QFETCH(Window, window);
    QFETCH(qreal, dpi);
    QFETCH(QPoint, first);
    // A parent, as in the program: QDialog would centre a child over it.
    QWidget parent;
    parent.setGeometry(20, 30, 323, 386);
    parent.show();
    const auto owned = makeWindow(window, dpi, &parent);
    SecondaryWindow *dialog = owned.get();

    QPoint atFirst;
    showModally(dialog, [&] {
        atFirst = dialog->frameGeometry().topLeft();
        if (first == QPoint(-1, -1)) {
            // Centred with its frame, which the offscreen platform draws too.
            const QRect screen = dialog->screen()->geometry();
            const QSize outer = dialog->frameGeometry().size();
            QVERIFY(outer != dialog->size());
            first = QPoint((screen.width() - outer.width()) / 2,
                           (screen.height() - outer.height()) / 2);
        }
        dialog->move(37, 41);
        dialog->accept();
    });
    QCOMPARE(atFirst, first);

    QPoint atSecond;
    showModally(dialog, [&] {
        atSecond = dialog->frameGeometry().topLeft();
        dialog->accept();
    });
    QCOMPARE(atSecond, QPoint(37, 41));
}

void TestSecondaryWindows::commentWindowKeepsItsSize()
{
    TForm3 form(120, nullptr);
    showModally(&form, [&] {
        form.setGeometry(100, 90, 400, 300);
        form.accept();
    });
    QRect again;
    showModally(&form, [&] {
        again = form.geometry();
        form.accept();
    });
    QCOMPARE(again, QRect(100, 90, 400, 300));
    QCOMPARE(control(&form, "Memo1")->width(), 400);
}

void TestSecondaryWindows::commentLines()
{
    TForm3 form(120, nullptr);
    QCOMPARE(form.lines(), QStringList());
    const QStringList lines = {QStringLiteral("山の写真"), QString(), QStringLiteral("  indented")};
    form.setLines(lines);
    QCOMPARE(form.lines(), lines);
    form.setLines({QStringLiteral("replaced")});
    QCOMPARE(form.lines(), QStringList{QStringLiteral("replaced")});
    auto *memo = qobject_cast<QPlainTextEdit *>(control(&form, "Memo1"));
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// The main window writes the labels; they grow and shrink with their text.
void TestSecondaryWindows::resultLabelsSizeToText()
{
    for (const qreal dpi : {qreal(120), qreal(96)}) {
        TForm2 form(dpi, nullptr);
        const QPoint topLeft = form.label1()->pos();
        const QString texts[] = {QStringLiteral("You Success! Congratulation!"),
                                 QStringLiteral("もうギブアップ？"), QStringLiteral("x")};
        for (const QString &text : texts) {
            form.label1()->setCaption(text);
            QCOMPARE(form.label1()->pos(), topLeft);
            QVERIFY(form.label1()->width() >= form.label1()->fontMetrics().horizontalAdvance(text));
            QCOMPARE(form.label1()->size(), form.label1()->sizeHint());
        }
        form.label2()->setCaption(QStringLiteral("Time is 00:05:07"));
        QCOMPARE(form.label2()->size(), form.label2()->sizeHint());
        QVERIFY(form.label1()->autoFillBackground());
    }
}

void TestSecondaryWindows::texts()
{
    TForm2 form2(120, nullptr);
    TAboutBox aboutBox(120, nullptr);
    TForm3 form3(120, nullptr);
    QCOMPARE(form2.objectName(), QStringLiteral("Form2"));
    QCOMPARE(aboutBox.objectName(), QStringLiteral("AboutBox"));
    QCOMPARE(form3.objectName(), QStringLiteral("Form3"));
    QVERIFY(form2.windowTitle().isEmpty());
    QCOMPARE(aboutBox.windowTitle(), QStringLiteral("バージョン情報"));
    QCOMPARE(form3.windowTitle(), QStringLiteral("コメント"));
    QCOMPARE(form2.label1()->caption(), QStringLiteral("Label1"));
    QCOMPARE(form2.label2()->caption(), QStringLiteral("Label2"));
    auto caption = [&](const char *name) {
        return aboutBox.findChild<Label *>(QLatin1String(name))->caption();
    };
    QCOMPARE(caption("ProductName"), QStringLiteral("Quadrelle"));
    QCOMPARE(caption("Version"), QStringLiteral("15 Puzlle"));
    QVERIFY(caption("Copyright").startsWith(QStringLiteral("Copyright")));
    QVERIFY(!caption("Copyright").contains(QLatin1Char('\n')));
    for (QWidget *window : std::initializer_list<QWidget *>{&form2, &aboutBox, &form3})
        QCOMPARE(window->findChild<OkButton *>()->text(), QStringLiteral("OK"));
}

// Windows and their labels have the window colour; labels on the about box's panel
// paint the panel's button face behind their text.
void TestSecondaryWindows::colours()
{
    TForm2 form2(120, nullptr);
    TAboutBox aboutBox(120, nullptr);
    const QColor window = form2.palette().color(QPalette::Base);
    const QColor buttonFace = aboutBox.palette().color(QPalette::Button);
    QVERIFY(window != buttonFace);

    const QImage result = form2.grab().toImage();
    QCOMPARE(result.pixelColor(1, 1), window);
    const Label *label1 = form2.label1();
    QCOMPARE(result.pixelColor(label1->geometry().topRight()), window);

    const QImage about = aboutBox.grab().toImage();
    QCOMPARE(about.pixelColor(1, 1), window);
    const auto *copyright = aboutBox.findChild<Label *>(QStringLiteral("Copyright"));
    const QPoint corner = copyright->mapTo(&aboutBox, copyright->rect().topRight());
    QCOMPARE(about.pixelColor(corner), buttonFace);
}

QTEST_MAIN(TestSecondaryWindows)
#include "tst_secondarywindows.moc"
