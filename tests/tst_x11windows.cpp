// SPDX-License-Identifier: GPL-3.0-or-later
// What an X11 desktop sees of the secondary windows: their names (the result
// dialog's stays empty although Qt would fill in the application name), their
// owner, their first position and whether they can be resized. Run on a private
// Xvfb server without a window manager (see run-on-xvfb.sh).
#include "dialogs/aboutbox.h"
#include "dialogs/commentwindow.h"
#include "dialogs/resultdialog.h"
#include "fixtures/skiporfail.h"

#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>

namespace {

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char *name)
{
    const auto cookie =
        xcb_intern_atom(connection(), false, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection(), cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

struct Property {
    bool exists = false;
    QByteArray bytes;
};

Property windowProperty(const QWidget *window, xcb_atom_t name)
{
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto cookie =
        xcb_get_property(connection(), false, id, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection(), cookie, nullptr);
    Property result;
    if (reply && reply->type != XCB_ATOM_NONE) {
        result.exists = true;
        const int length = xcb_get_property_value_length(reply);
        result.bytes = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), length);
    }
    free(reply);
    return result;
}

QString netWmName(const QWidget *window)
{
    return QString::fromUtf8(windowProperty(window, atom("_NET_WM_NAME")).bytes);
}

QByteArray wmName(const QWidget *window)
{
    return windowProperty(window, XCB_ATOM_WM_NAME).bytes;
}

// A property of 32-bit items, such as a window id or size hints.
QList<quint32> card32s(const QByteArray &bytes)
{
    QList<quint32> values(bytes.size() / 4);
    memcpy(values.data(), bytes.constData(), size_t(values.size()) * 4);
    return values;
}

QPoint rootPosition(const QWidget *window)
{
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    const auto cookie = xcb_translate_coordinates(connection(), id, root, 0, 0);
    xcb_translate_coordinates_reply_t *reply =
        xcb_translate_coordinates_reply(connection(), cookie, nullptr);
    const QPoint result = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
    free(reply);
    return result;
}

// Runs check while dialog is open modally, then closes it. False if the dialog
// never came on screen.
bool whileOpen(QDialog *dialog, const std::function<void()> &check)
{
    bool exposed = false;
    QTimer::singleShot(0, dialog, [&] {
        exposed = QTest::qWaitForWindowExposed(dialog);
        if (exposed)
            check();
        dialog->accept();
    });
    dialog->exec();
    return exposed;
}

} // namespace

class TestX11Windows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void resultDialogTitleStaysEmpty();
    void titledWindowsKeepTheirTitle();
    void ownedByTheMainWindow();
    void firstPositions();
    void fixedFrames();

private:
    std::unique_ptr<QWidget> m_main;
};

void TestX11Windows::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        SKIP_OR_FAIL("needs the xcb platform");
    // As the program does: an application name, no display name.
    QCoreApplication::setApplicationName(QStringLiteral("Quadrelle 15 Puzzle"));
    m_main = std::make_unique<QWidget>();
    m_main->setWindowTitle(QStringLiteral("Tilorama 15"));
    m_main->setGeometry(10, 10, 323, 386);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestX11Windows::resultDialogTitleStaysEmpty()
{
    TForm2 form2(120, m_main.get());
    for (int showing = 1; showing <= 2; ++showing) {
        QVERIFY(whileOpen(&form2, [&] {
            QCOMPARE(netWmName(&form2), QString());
            QCOMPARE(wmName(&form2), QByteArray());
        }));
    }
    // Qt writes the name again when the title is set, even to the same empty text.
    form2.setWindowTitle(QString());
    QCOMPARE(netWmName(&form2), QString());
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    QCOMPARE(netWmName(&form2), QString());
    form2.hide();
    // A real title is left alone.
    form2.setWindowTitle(QStringLiteral("Result"));
    QCOMPARE(netWmName(&form2), QStringLiteral("Result"));
}

void TestX11Windows::titledWindowsKeepTheirTitle()
{
    TAboutBox aboutBox(120, m_main.get());
    TForm3 form3(120, m_main.get());
    QVERIFY(whileOpen(&aboutBox,
                      [&] { QCOMPARE(netWmName(&aboutBox), QStringLiteral("バージョン情報")); }));
    QVERIFY(whileOpen(&form3, [&] { QCOMPARE(netWmName(&form3), QStringLiteral("コメント")); }));
}

void TestX11Windows::ownedByTheMainWindow()
{
    TAboutBox aboutBox(120, m_main.get());
    TForm2 form2(120, m_main.get());
    TForm3 form3(120, m_main.get());
    const auto mainId = quint32(m_main->winId());
    for (QDialog *dialog : std::initializer_list<QDialog *>{&aboutBox, &form2, &form3}) {
        QVERIFY(whileOpen(dialog, [&] {
            const auto owner = card32s(windowProperty(dialog, XCB_ATOM_WM_TRANSIENT_FOR).bytes);
            QCOMPARE(owner, QList<quint32>{mainId});
        }));
    }
}

// Without a window manager there is no frame, so the outer corner is the window's.
void TestX11Windows::firstPositions()
{
    TForm2 form2(120, m_main.get());
    TForm3 form3(120, m_main.get());
    TAboutBox aboutBox(120, m_main.get());
    QVERIFY(whileOpen(&form2, [&] { QCOMPARE(rootPosition(&form2), QPoint(200, 109)); }));
    QVERIFY(whileOpen(&form3, [&] { QCOMPARE(rootPosition(&form3), QPoint(339, 328)); }));
    QVERIFY(whileOpen(&aboutBox, [&] {
        const QRect screen = aboutBox.screen()->geometry();
        QCOMPARE(rootPosition(&aboutBox),
                 QPoint((screen.width() - 335) / 2, (screen.height() - 229) / 2));
    }));
}

// WM_NORMAL_HINTS: flags, x, y, width, height, min width, min height, max width,
// max height, ...
void TestX11Windows::fixedFrames()
{
    TForm2 form2(120, m_main.get());
    TAboutBox aboutBox(120, m_main.get());
    TForm3 form3(120, m_main.get());
    const std::array<std::pair<QDialog *, QSize>, 2> fixed = {
        {{&form2, QSize(364, 97)}, {&aboutBox, QSize(335, 229)}}};
    for (const auto &[dialog, size] : fixed) {
        QVERIFY(whileOpen(dialog, [&, dialog = dialog, size = size] {
            const auto hints = card32s(windowProperty(dialog, XCB_ATOM_WM_NORMAL_HINTS).bytes);
            QVERIFY(hints.size() >= 9);
            QCOMPARE(QSize(int(hints[5]), int(hints[6])), size);
            QCOMPARE(QSize(int(hints[7]), int(hints[8])), size);
        }));
    }
    QVERIFY(whileOpen(&form3, [&] {
        const auto hints = card32s(windowProperty(&form3, XCB_ATOM_WM_NORMAL_HINTS).bytes);
        QVERIFY(hints.size() >= 9);
        QVERIFY2(hints[7] == 0 || hints[7] > 324, "the comment window cannot be widened");
    }));
}

QTEST_MAIN(TestX11Windows)
#include "tst_x11windows.moc"
