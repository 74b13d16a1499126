// The selected body's events in the window: the next and previous ones by
// key and menu, and the list of a year's events.
#include "view/event_navigation.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include "catalogue_indices.h"
#include "view/control_panel.h"
#include "view/drawing_area.h"
#include "view/main_window.h"
#include "view/object_list.h"
#include "view/shown_window_fixture.h"
#include "view/view_actions.h"
#include "view/year_events_dialog.h"

namespace {

struct EventWindowTest : ShownWindowTest {
  void TearDown() override { EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString(); }

  // Handles events until the search is answered (the window redraws meanwhile).
  bool WaitForAnswer() {
    const QDeadlineTimer deadline(120000);
    while (form.Events().Searching()) {
      if (deadline.hasExpired()) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(5);
    }
    QCoreApplication::processEvents();
    return true;
  }
  void ShowDay(const QString& day, const QString& month, const QString& year) {
    SetDate(day, month, year);
    form.RedrawAll();
  }
  QString Facts() const { return form.Drawing().FactsLine().text(); }
};

TEST_F(EventWindowTest, NextAndPreviousGoToTheEventsDayAndSayWhichItWas) {
  struct Case {
    int body;
    QStringList from;
    bool forward;
    QStringList to;
    QString said;
  };
  const Case cases[] = {
      {kHalley, {"1", "6", "2061"}, true, {"28", "7", "2061"}, "перигелий 28.07.2061, 0,59 а.е."},
      // The day after: Halley passes closest to the Earth.
      {kHalley,
       {"28", "7", "2061"},
       true,
       {"29", "7", "2061"},
       "сближение с Землёй 29.07.2061, 0,48 а.е."},
      {kMars,
       {"1", "1", "2003"},
       true,
       {"27", "8", "2003"},
       "сближение с Землёй 27.08.2003, 0,37 а.е."},
      // An event on the day shown is not stepped to again: from the
      // opposition's day on to the perihelion, or back to the approach.
      {kMars, {"28", "8", "2003"}, true, {"30", "8", "2003"}, "перигелий 30.08.2003, 1,38 а.е."},
      {kMars,
       {"28", "8", "2003"},
       false,
       {"27", "8", "2003"},
       "сближение с Землёй 27.08.2003, 0,37 а.е."},
      {kMars,
       {"30", "8", "2003"},
       false,
       {"28", "8", "2003"},
       "противостояние 28.08.2003, 0,37 а.е."},
  };
  for (const Case& c : cases) {
    const std::string what = c.from.join('.').toStdString() + (c.forward ? " next" : " previous");
    form.Panel().Objects()->SetChecked(c.body, true);  // the facts are of drawn bodies
    ShowDay(c.from[0], c.from[1], c.from[2]);
    form.SelectObject(c.body);
    (c.forward ? form.Events().nextAction : form.Events().previousAction)->trigger();
    ASSERT_TRUE(WaitForAnswer()) << what;
    EXPECT_EQ(Fields(), c.to) << what;
    EXPECT_TRUE(Facts().contains(c.said)) << what << ": " << Facts().toStdString();
  }
  // Another day, and the facts no longer speak of the event.
  form.MoveDate(+1);
  EXPECT_FALSE(Facts().contains(QStringLiteral("противостояние"))) << Facts().toStdString();
}

TEST_F(EventWindowTest, TheKeysAndThePicturesMenuAskForTheEvents) {
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const QList<QAction*> menu = form.Actions().Menu()->actions();
  EXPECT_TRUE(menu.contains(form.Events().nextAction));
  EXPECT_TRUE(menu.contains(form.Events().previousAction));
  EXPECT_TRUE(menu.contains(form.Events().yearAction));
  struct Case {
    QKeyCombination key;
    QStringList to;
  };
  const Case cases[] = {
      {Qt::Key_Period, {"27", "8", "2003"}},
      {Qt::ControlModifier | Qt::Key_Right, {"27", "8", "2003"}},
      {Qt::Key_Comma, {"21", "9", "2002"}},  // the aphelion
      {Qt::ControlModifier | Qt::Key_Left, {"21", "9", "2002"}},
  };
  // From the picture, and from the object list, which has the focus at start.
  for (QWidget* focus :
       {static_cast<QWidget*>(&form.Drawing()), static_cast<QWidget*>(form.Panel().Objects())}) {
    for (const Case& c : cases) {
      ShowDay("1", "1", "2003");
      form.SelectObject(kMars);
      focus->setFocus();
      QTest::keyClick(focus, c.key.key(), c.key.keyboardModifiers());
      ASSERT_TRUE(WaitForAnswer());
      EXPECT_EQ(Fields(), c.to) << QKeySequence(c.key).toString().toStdString() << " from "
                                << focus->objectName().toStdString();
    }
  }
}

TEST_F(EventWindowTest, WithNothingSelectedTheStatusLineSaysSoAndTheDateStays) {
  ShowDay("1", "1", "2003");
  form.Events().ShowNext();
  EXPECT_FALSE(form.Events().Searching());
  EXPECT_EQ(Fields(), QStringList({"1", "1", "2003"}));
  EXPECT_TRUE(form.LoadStatus().startsWith(QStringLiteral("Выберите объект")))
      << form.LoadStatus().toStdString();
  // A year the search does not reach is said, not searched.
  ShowDay("1", "1", "20000");
  form.SelectObject(kMars);
  form.Events().ShowNext();
  EXPECT_FALSE(form.Events().Searching());
  EXPECT_EQ(Fields(), QStringList({"1", "1", "20000"}));
  EXPECT_TRUE(form.LoadStatus().contains(QStringLiteral("9999")))
      << form.LoadStatus().toStdString();
}

TEST_F(EventWindowTest, TheYearsListHoldsItsEventsAndADoubleClickGoesToOne) {
  ShowDay("15", "3", "2003");
  form.SelectObject(kMars);
  form.Events().yearAction->trigger();
  ASSERT_TRUE(WaitForAnswer());
  YearEventsDialog* list = form.Events().YearList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  const QStringList rows = list->RowTexts();
  EXPECT_TRUE(rows.contains(QStringLiteral("противостояние\t28.08.2003\t0,37 а.е.")))
      << rows.join('\n').toStdString();
  EXPECT_TRUE(rows.contains(QStringLiteral("перигелий\t30.08.2003\t1,38 а.е.")))
      << rows.join('\n').toStdString();
  for (const QString& row : rows)
    EXPECT_TRUE(row.endsWith(QStringLiteral(" а.е."))) << row.toStdString();

  const int opposition =
      static_cast<int>(rows.indexOf(QStringLiteral("противостояние\t28.08.2003\t0,37 а.е.")));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
  QTreeWidget* tree = list->List();
  QTreeWidgetItem* item = tree->topLevelItem(opposition);
  tree->scrollToItem(item);
  const QPoint at = tree->visualItemRect(item).center();
  // The events a window system delivers for a double-click.
  QWidget* viewport = tree->viewport();
  const auto mouse = [viewport, at](QEvent::Type type, Qt::MouseButtons held) {
    QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  };
  mouse(QEvent::MouseButtonPress, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, Qt::NoButton);
  mouse(QEvent::MouseButtonPress, Qt::LeftButton);
  mouse(QEvent::MouseButtonDblClick, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, Qt::NoButton);
  EXPECT_EQ(Fields(), QStringList({"28", "8", "2003"}));
  EXPECT_TRUE(Facts().contains(QStringLiteral("противостояние 28.08.2003, 0,37 а.е.")))
      << Facts().toStdString();
}

}  // namespace
