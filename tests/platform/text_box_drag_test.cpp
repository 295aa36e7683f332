// A drag from a box of several lines whose first move already leaves the box: once it is over
// (the button let go where the drag took it, not in the box), the box starts no drag of its
// own again. Qt 6.4's scrolling timer went on sending the box moves with the button held, each
// starting a drag no release could end, and the program took no click after it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>

#include "platform/text_edit.h"

namespace platform {
namespace {

// Counts the drags the box starts: each takes the selection's text first.
template <class Edit>
class CountingBox : public Edit {
  public:
    mutable int drags = 0;

  protected:
    QMimeData* createMimeDataFromSelection() const override {
        ++drags;
        return Edit::createMimeDataFromSelection();
    }
};

template <class Box>
class TextBoxDrag : public ::testing::Test {};
using Boxes = ::testing::Types<CountingBox<PlainTextEdit>, CountingBox<TextEdit>>;
TYPED_TEST_SUITE(TextBoxDrag, Boxes);

TYPED_TEST(TextBoxDrag, ADragThatLeftTheBoxIsNotStartedAgain) {
    TypeParam box;
    box.setPlainText("word and more\nline two\nline three");
    box.resize(300, 120);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QWidget elsewhere;  // where the drag let the button go
    elsewhere.setGeometry(500, 500, 100, 100);
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));

    QTextCursor word = box.textCursor();
    word.setPosition(0);
    word.setPosition(4, QTextCursor::KeepAnchor);
    box.setTextCursor(word);
    QTextCursor inWord = word;
    inWord.setPosition(2);
    const QPoint at = box.cursorRect(inWord).center();
    QWidget* viewport = box.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    // Offscreen, the drag ends at once without a drop.
    QTest::mouseMove(viewport, QPoint(at.x(), -40));
    ASSERT_EQ(box.drags, 1);
    QTest::mouseRelease(&elsewhere, Qt::LeftButton, {}, QPoint(50, 50));

    QTest::qWait(450);  // the box's scrolling timer ticks every 100 ms
    EXPECT_EQ(box.drags, 1);
    // A press and a drag of the player's own still start one.
    box.setTextCursor(word);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseMove(viewport, QPoint(at.x() + 40, at.y()));
    EXPECT_EQ(box.drags, 2);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(at.x() + 40, at.y()));
}

}  // namespace
}  // namespace platform
