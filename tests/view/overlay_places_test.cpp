// The texts over the picture keep their own places: the date stamp and the
// news at the top, the facts line and the scale bar at the bottom, the edge
// arrows between; in the window and in saved pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QAction>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "drawing/overlay_places.h"
#include "view/drawing_area.h"
#include "view/object_list.h"
#include "view/view_actions.h"
#include "view/shown_window_fixture.h"
#include "catalogue_indices.h"

namespace {

const QString kData = QStringLiteral(ORRERY_DATA_DIR);

struct OverlayPlacesTest : ShownWindowTest {
  void SetUp() override {
    ShownWindowTest::SetUp();
    SetDate(QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("2017"));
    form.RedrawAll();
  }
  void TearDown() override { EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString(); }
  QImage Frame() const { return S().Frame().copy(); }
  int W() const { return form.Drawing().width(); }
  int H() const { return form.Drawing().height(); }
};

TEST_F(OverlayPlacesTest, TheFactsLineBreaksClearOfTheScaleBarsCornerAndKeepsEveryFact) {
  form.SetOverlayChoices({.scaleBar = true});
  for (const int width : {1081, 820, 700}) {
    form.resize(width, 778);
    QCoreApplication::processEvents();
    form.SelectObject(kMars);
    const QLabel& line = form.Drawing().FactsLine();
    ASSERT_TRUE(line.isVisible());
    const QRect at = line.geometry();
    EXPECT_GE(at.left(), 0) << width;
    EXPECT_LE(at.right(), W() - kScaleBarRoomPx) << width << " " << at.right() << " of " << W();
    EXPECT_LE(at.bottom(), H() - 1) << width;
    EXPECT_GE(at.top(), H() - kBottomBandPx) << width;
    // Broken, not cut: every fact is there.
    for (const QString& fact : form.Drawing().FactsShown().split(DrawingArea::kFactsSeparator)) {
      EXPECT_TRUE(line.text().contains(fact)) << fact.toStdString();
    }
  }
}

TEST_F(OverlayPlacesTest, TheNewsGoesBelowTheDateStampsRowClearOfTheLegend) {
  const QImage plain = Frame();
  form.SetOverlayChoices({.dateStamp = true, .legend = true});
  const QImage stamped = Frame();
  // The stamp lives in the top row at the left.
  EXPECT_NE(stamped.copy(0, 0, 300, kTopRowPx), plain.copy(0, 0, 300, kTopRowPx));
  EXPECT_EQ(stamped.copy(0, kTopRowPx, 300, 200), plain.copy(0, kTopRowPx, 300, 200));
  form.LoadOrbitFiles({kData + "/comets.txt"});
  auto* news = form.findChild<QLabel*>(QStringLiteral("loadStatus"));
  ASSERT_NE(news, nullptr);
  ASSERT_TRUE(news->isVisible());
  EXPECT_GE(news->y(), kTopRowPx);
  EXPECT_LE(news->geometry().right(), W() - kLegendRoomPx);
}

TEST_F(OverlayPlacesTest, EdgeArrowsKeepOutOfTheTopRowAndTheBottomBand) {
  form.TickAll(true);
  form.SetOverlayChoices({.dateStamp = true, .scaleBar = true});
  // Close in on the Sun: the outer bodies lie beyond every edge.
  form.SetScale(2000);
  form.SelectObject(kEarth);
  const QImage without = Frame();
  form.SetOverlayChoices({.dateStamp = true, .scaleBar = true, .edgeMarkers = true});
  const QImage with = Frame();
  ASSERT_NE(with, without);  // arrows were drawn
  EXPECT_EQ(with.copy(0, 0, W(), kTopRowPx), without.copy(0, 0, W(), kTopRowPx));
  EXPECT_EQ(with.copy(0, H() - kBottomBandPx, W(), kBottomBandPx),
            without.copy(0, H() - kBottomBandPx, W(), kBottomBandPx));
}

TEST_F(OverlayPlacesTest, ASavedPicturesFactsBreakClearOfTheScaleBar) {
  form.resize(700, 778);
  QCoreApplication::processEvents();
  form.SetOverlayChoices({.scaleBar = true});
  form.SelectObject(kMars);
  ASSERT_FALSE(form.Drawing().FactsShown().isEmpty());
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("shown.png"));
  form.SetSaveNameChooser([png] { return png; });
  form.SavePictureAs();
  const QImage saved(png);
  ASSERT_FALSE(saved.isNull());
  const QImage shown = Frame().convertToFormat(saved.format());
  // Written at the bottom left, nowhere in the scale bar's corner.
  EXPECT_NE(saved.copy(0, H() - kBottomBandPx, 200, kBottomBandPx),
            shown.copy(0, H() - kBottomBandPx, 200, kBottomBandPx));
  EXPECT_EQ(saved.copy(W() - kScaleBarRoomPx, 0, kScaleBarRoomPx, H()),
            shown.copy(W() - kScaleBarRoomPx, 0, kScaleBarRoomPx, H()));
}

// Types as the keyboard does, one character at a time (QTest's key clicks
// know only ASCII).
void Type(QLineEdit* field, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(field, &release);
  }
}

// Enter in the find field never does nothing: a whole name, the only
// suggestion for a part of one, or the first of several is taken; else the
// status line says that nothing was found.
TEST_F(OverlayPlacesTest, EnterInTheFindFieldTakesTheOnlyOrTheFirstSuggestion) {
  form.Actions().find->trigger();
  auto* field = form.findChild<QLineEdit*>(QStringLiteral("findField"));
  ASSERT_NE(field, nullptr);
  struct Case {
    const char* typed;
    int index;  // -1: the first of several suggestions
  } cases[] = {{"тун", kNeptune}, {"ептун", kNeptune}, {"Энк", 23}, {"ком", -1}};
  for (const Case& c : cases) {
    form.Actions().find->trigger();
    field->clear();
    Type(field, QString::fromUtf8(c.typed));
    QCoreApplication::processEvents();
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(field->isVisible()) << c.typed;
    ASSERT_TRUE(S().Selected()) << c.typed;
    if (c.index >= 0) {
      EXPECT_EQ(*S().Selected(), c.index) << c.typed;
    } else {
      QCompleter* completer = field->completer();
      completer->setCompletionPrefix(QString::fromUtf8(c.typed));
      ASSERT_GT(completer->completionCount(), 1);
      completer->setCurrentRow(0);
      EXPECT_TRUE(form.Panel().Objects()->item(*S().Selected())->text().size() > 0);
    }
  }
  form.Actions().find->trigger();
  field->clear();
  Type(field, QStringLiteral("Вулкан"));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_TRUE(field->isVisible());
  EXPECT_TRUE(form.LoadStatus().contains(QStringLiteral("Вулкан"))) << form.LoadStatus().toStdString();
}

}  // namespace
