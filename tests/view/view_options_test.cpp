// The picture's overlays in the window, the ways of looking at the objects
// (fit, inner system, find), the object list's clicks, the settings kept
// between runs and the window on small screens.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "drawing/rect_grid.h"
#include "view/control_panel.h"
#include "view/drawing_area.h"
#include "view/main_window.h"
#include "view/object_list.h"
#include "view/shown_window_fixture.h"
#include "view/view_actions.h"
#include "catalogue_indices.h"

namespace {


struct ViewOptionsTest : ShownWindowTest {
  void SetUp() override {
    ShownWindowTest::SetUp();
    SetDate(9, 2, 2017);
  }
  void TearDown() override { EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString(); }
  void SetDate(int day, int month, int year) {
    ShownWindowTest::SetDate(QString::number(day), QString::number(month), QString::number(year));
    form.RedrawAll();
  }
  QImage Frame() const { return S().Frame().copy(); }
  const DrawnMarker* Drawn(int index) const {
    for (const DrawnMarker& m : S().DrawnMarkers()) {
      if (m.index == index) return &m;
    }
    return nullptr;
  }
};

TEST_F(ViewOptionsTest, EachOverlayIsOffAtStartAndChangesThePictureWhenTicked) {
  EXPECT_EQ(form.OverlayChoices(), OverlayOptions{});
  const QImage plain = Frame();
  ViewActions& actions = form.Actions();
  for (QAction* action : {actions.dateStamp, actions.scaleBar, actions.legend, actions.declutter,
                          actions.edgeMarkers}) {
    EXPECT_FALSE(action->shortcut().isEmpty()) << action->text().toStdString();
    EXPECT_TRUE(actions.Menu()->actions().contains(action));
    action->trigger();  // as a click in the menu or its key
    EXPECT_NE(Frame(), plain) << action->text().toStdString();
    action->trigger();
    EXPECT_EQ(Frame(), plain) << action->text().toStdString();  // off again: the plain picture
  }
  // The keys work from the picture.
  form.Drawing().setFocus();
  QTest::keyClick(&form.Drawing(), Qt::Key_L);
  EXPECT_TRUE(form.OverlayChoices().legend);
}

TEST_F(ViewOptionsTest, FitShowsEveryTickedObjectAndInnerSystemShowsMarsOrbit) {
  form.TickAll(true);
  form.FitTicked();
  const Rect area = S().Area();
  ASSERT_EQ(S().DrawnMarkers().size(), 36u);
  for (const DrawnMarker& m : S().DrawnMarkers()) {
    EXPECT_TRUE(Contains(area, m.marker)) << m.index;
  }
  EXPECT_LT(S().Scale(), 10.0);  // Sedna is hundreds of AU out

  form.ShowInnerSystem();
  EXPECT_EQ(S().SunPixel().x, area.right / 2);
  EXPECT_EQ(S().SunPixel().y, area.bottom / 2);
  const DrawnMarker* mars = Drawn(kMars);
  ASSERT_NE(mars, nullptr);
  EXPECT_TRUE(Contains(area, mars->marker));
  // Mars' aphelion (1.67 AU) nearly fills the height.
  EXPECT_NEAR(S().Scale() * 1.666 * 2, area.bottom, 40);
}

TEST_F(ViewOptionsTest, FindTakesNamesInEitherLanguageAnyCaseAndDesignations) {
  struct Case {
    const char* typed;
    int index;
  } cases[] = {{"Комета Галлея", kHalley}, {"галлея", kHalley},   {"HALLEY", kHalley},
               {"Comet Halley", kHalley},  {"1p", kHalley},       {"1P/Halley", kHalley},
               {"vesta", kVesta},          {"4 Vesta", kVesta},   {"2001 fr85", kFr85},
               {"Нептун", kNeptune},       {"neptune", kNeptune}};
  for (const Case& c : cases) {
    form.TickAll(false);
    ASSERT_TRUE(form.FindObject(QString::fromUtf8(c.typed))) << c.typed;
    // Ticked, selected and at the centre.
    EXPECT_TRUE(form.Panel().Objects()->IsChecked(c.index)) << c.typed;
    EXPECT_EQ(S().Selected(), c.index) << c.typed;
    const DrawnMarker* found = Drawn(c.index);
    ASSERT_NE(found, nullptr) << c.typed;
    EXPECT_NEAR(found->place.pixel.x, S().Centre().x, 2) << c.typed;
    EXPECT_NEAR(found->place.pixel.y, S().Centre().y, 2) << c.typed;
  }
  for (const char* unknown : {"", "Вулкан", "Комета"}) {  // none, or several objects
    EXPECT_FALSE(form.FindObject(QString::fromUtf8(unknown))) << unknown;
  }
  // Ctrl+F opens the field; Esc closes it and leaves the window open.
  form.Actions().find->trigger();
  auto* field = form.findChild<QLineEdit*>(QStringLiteral("findField"));
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->isVisible());
  field->setText(QStringLiteral("энке"));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(S().Selected(), 23);
  EXPECT_FALSE(field->isVisible());
  form.Actions().find->trigger();
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_FALSE(field->isVisible());
  EXPECT_TRUE(form.isVisible());
}

TEST_F(ViewOptionsTest, ListClickSelectsDoubleClickFollowsAndTicksAllOrNone) {
  ObjectList& list = *form.Panel().Objects();
  const QRect earthRow = list.visualItemRect(list.item(kEarth));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, earthRow.center() + QPoint(30, 0));
  EXPECT_EQ(S().Selected(), kEarth);
  EXPECT_FALSE(S().Followed());
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, earthRow.center() + QPoint(30, 0));
  EXPECT_EQ(S().Followed(), kEarth);
  EXPECT_EQ(list.item(kHalley)->toolTip(), list.item(kHalley)->text());

  form.TickAll(true);
  EXPECT_EQ(S().TickedObjects().size(), 36u);
  form.TickAll(false);
  EXPECT_TRUE(S().TickedObjects().empty());
}

TEST_F(ViewOptionsTest, SavingKeepsTheOverlaysAndTheFactsLine) {
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("shown.png"));
  const QString svg = dir.filePath(QStringLiteral("shown.svg"));
  form.SetOverlayChoices({.dateStamp = true, .scaleBar = true});
  form.SelectObject(kEarth);
  const QString facts = form.Drawing().FactsShown();
  ASSERT_FALSE(facts.isEmpty());
  for (const QString& path : {png, svg}) {
    form.SetSaveNameChooser([path] { return path; });
    form.SavePictureAs();
  }
  QImage saved(png);
  ASSERT_FALSE(saved.isNull());
  const QImage shown = Frame().convertToFormat(saved.format());
  // The top (the stamp) is as shown; the bottom left carries the facts.
  EXPECT_EQ(saved.copy(0, 0, 400, 300), shown.copy(0, 0, 400, 300));
  EXPECT_NE(saved.copy(0, 740, 400, 38), shown.copy(0, 740, 400, 38));
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString document = QString::fromUtf8(file.readAll());
  // Broken between facts where it would reach the scale bar: each fact whole.
  for (const QString& fact : facts.split(DrawingArea::kFactsSeparator)) {
    EXPECT_TRUE(document.contains(fact.toHtmlEscaped()) || document.contains(fact)) << fact.toStdString();
  }
  EXPECT_TRUE(document.contains(QStringLiteral("2017-02-09")));
}

TEST(ViewSettings, AreReadAndWrittenOnlyWhereTheWindowIsTold) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("orrery.conf"));
  const auto settings = [&path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); };
  QImage plain;
  std::vector<bool> defaultTicks;
  {
    // Nothing stored: exactly the window without settings.
    MainWindow bare;
    bare.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare));
    MainWindow form;
    form.UseSettings(settings());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.OverlayChoices(), OverlayOptions{});
    EXPECT_EQ(form.Panel().Objects()->Ticks(), bare.Panel().Objects()->Ticks());
    EXPECT_EQ(form.Step(), bare.Step());
    EXPECT_EQ(form.size(), bare.size());
    EXPECT_EQ(form.ShownScene().Frame(), bare.ShownScene().Frame());
    // Choices made, then the window closed: they are stored.
    form.SetOverlayChoices({.legend = true, .edgeMarkers = true});
    form.TickAll(false);
    form.Panel().Objects()->SetChecked(kNeptune, true);
    form.Panel().TruePositionsCheckBox()->setChecked(true);
    form.Panel().StepField()->setText(QStringLiteral("-30"));
    form.close();
  }
  MainWindow again;
  again.UseSettings(settings());
  EXPECT_EQ(again.OverlayChoices(), (OverlayOptions{.legend = true, .edgeMarkers = true}));
  std::vector<bool> onlyNeptune(36, false);
  onlyNeptune[kNeptune] = true;
  EXPECT_EQ(again.Panel().Objects()->Ticks(), onlyNeptune);
  EXPECT_TRUE(again.Panel().TruePositionsCheckBox()->isChecked());
  EXPECT_EQ(again.Step(), -30);
  // A window told nothing reads nothing.
  MainWindow fresh;
  EXPECT_EQ(fresh.OverlayChoices(), OverlayOptions{});
}

TEST(SmallScreen, TheWindowOpensInsideAndEveryControlStaysReachable) {
  MainWindow form;
  form.FitToScreen(QRect(0, 0, 1920, 1080));
  EXPECT_EQ(form.size(), QSize(1081, 778));  // a large screen: the described size

  form.FitToScreen(QRect(0, 0, 1366, 768));
  EXPECT_LE(form.height(), 768);
  EXPECT_GE(form.y(), 0);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  form.resize(640, 480);
  QCoreApplication::processEvents();
  auto* scroll = form.findChild<QScrollArea*>(QStringLiteral("panelScroll"));
  ASSERT_NE(scroll, nullptr);
  EXPECT_LE(scroll->geometry().right(), form.width() - 1);
  EXPECT_GT(form.Drawing().width(), 300);
  // Scrolled into view, each control lies inside the visible part.
  for (QWidget* control : form.Panel().findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&form.Panel()) || control->parentWidget() != &form.Panel()) continue;
    QScrollBar* bar = scroll->verticalScrollBar();
    bar->setValue(std::min(bar->maximum(), control->y()));
    QCoreApplication::processEvents();
    const QRect inWindow(control->mapTo(&form, QPoint(0, 0)), control->size());
    EXPECT_TRUE(form.rect().contains(inWindow))
        << control->objectName().toStdString() << " " << inWindow.x() << "," << inWindow.y() << " "
        << inWindow.width() << "x" << inWindow.height() << " in " << form.width() << "x" << form.height();
  }
}

}  // namespace
