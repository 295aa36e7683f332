// A box's note on a real X server: the pointer over it reaches the window below, so a click
// there lands on the control it shows over. Offscreen, where no window system decides where a
// click goes, the test is skipped.
#include "editor/widgets/box_note.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>

namespace kestrane {
namespace {

// The top-level X window the pointer at `at` (global) is over, as the X server delivers a click.
xcb_window_t WindowUnderPointerAt(const QPoint& at) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, static_cast<int16_t>(at.x()),
                     static_cast<int16_t>(at.y()));
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr), &free);
    return reply ? reply->child : XCB_NONE;
}

TEST(BoxNoteOnX11, AClickOnTheNoteReachesTheControlUnderIt) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    QWidget window;
    window.setGeometry(100, 100, 420, 200);
    auto* box = new QLineEdit(&window);
    box->setGeometry(10, 10, 200, 24);
    auto* below = new QPushButton("Below", &window);
    below->setGeometry(10, 40, 300, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // A note shown again, after it went, lets clicks through as well.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        ShowBoxNote(box, "A note long enough to stand over the button below its box.");
        auto* note = box->findChild<QLabel*>("BoxNote", Qt::FindDirectChildrenOnly);
        ASSERT_NE(note, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(note));
        const QRect button(below->mapToGlobal(QPoint(0, 0)), below->size());
        const QRect noted = note->frameGeometry();
        ASSERT_TRUE(noted.intersects(button));

        EXPECT_EQ(WindowUnderPointerAt(noted.intersected(button).center()), window.winId());
        HideBoxNote(box);
        QTest::qWait(50);
    }
}

}  // namespace
}  // namespace kestrane
