// Orbit files loaded into the window: bodies drawn one by one or as a
// population, the status line, and files that cannot be used.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "view/control_panel.h"
#include "view/main_window.h"
#include "view/object_list.h"
#include "view/shown_window_fixture.h"

namespace {

const QString kData = QStringLiteral(ORRERY_DATA_DIR);

using OrbitFileWindowTest = ShownWindowTest;

// `count` MPCORB rows of Ceres' elements under numbers first, first + 1,
// ..., spread along Ceres' orbit when `spread` (else all at Ceres' place).
QString WriteManyRows(const QTemporaryDir& dir, int count, int first = 1, bool spread = false,
                      const QString& name = QStringLiteral("many.dat")) {
  QFile ceres(kData + "/mpcorb-ceres-pallas.dat");
  EXPECT_TRUE(ceres.open(QIODevice::ReadOnly));
  const QByteArray line = ceres.readLine();
  QFile out(dir.filePath(name));
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  for (int k = first; k < first + count; ++k) {
    QByteArray row = line;
    row.replace(0, 5, QByteArray::number(k).rightJustified(5, '0'));
    row.replace(166, 28, QByteArray(28, ' '));
    if (spread)
      row.replace(26, 9,
                  QByteArray::number(360.0 * (k - first) / count, 'f', 5).rightJustified(9, ' '));
    out.write(row);
  }
  return out.fileName();
}

}  // namespace

TEST_F(OrbitFileWindowTest, FewBodiesJoinThePictureAndTheLineSaysSo) {
  form.LoadOrbitFiles({kData + "/comets.txt", kData + "/hand-made/numbers-bom-crlf.dat"});
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(form.LoadedBodyCount(), 10u);
  EXPECT_EQ(form.LoadStatus(),
            "numbers-bom-crlf.dat: объектов — 6; пропущено строк — 2 (строка 15: e = 1.0000000 is not "
            "an ellipse; строка 16: the epoch is missing); повторных обозначений — 1, каждое оставлено "
            "один раз");
  // Their markers can be hovered like the built-in objects'.
  bool found = false;
  for (const DrawnMarker& m : form.ShownScene().DrawnMarkers()) {
    if (form.ShownScene().NameOf(m.index) == "C/2023 A3 (Tsuchinshan-ATLAS)") found = true;
  }
  EXPECT_TRUE(found);
}

TEST_F(OrbitFileWindowTest, ABadFileIsReportedAndTheShownBodiesStay) {
  form.LoadOrbitFiles({kData + "/comets.txt"});
  QTemporaryDir dir;
  QFile empty(dir.filePath("empty.txt"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  form.LoadOrbitFiles({empty.fileName(), dir.filePath("missing.dat")});
  QCoreApplication::processEvents();
  // One message box for both.
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("not an orbit file this program reads"));
  EXPECT_TRUE(errors[0].contains("No such file"));
  EXPECT_EQ(form.LoadedBodyCount(), 4u);
  EXPECT_EQ(form.LoadStatus(), QString());  // the last load's news went with this one
}

TEST_F(OrbitFileWindowTest, ALargeFileBecomesAPopulation) {
  QTemporaryDir dir;
  form.LoadOrbitFiles({WriteManyRows(dir, 400)});
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(form.LoadedBodyCount(), 0u);
  EXPECT_EQ(form.PopulationBodyCount(), 400u);
  EXPECT_EQ(form.LoadStatus(), "many.dat: объектов — 400");
}

TEST_F(OrbitFileWindowTest, LoadedBodiesAreRowsOfTheListThatTickFindAndFollow) {
  const std::size_t builtIn = form.ShownScene().Bodies().Size();
  form.LoadOrbitFiles({kData + "/comets.txt"});
  ObjectList& list = *form.Panel().Objects();
  ASSERT_EQ(static_cast<std::size_t>(list.count()), builtIn + 4);
  const int atlas = static_cast<int>(*form.ShownScene().Bodies().IndexOfDesignation("C/2023 A3"));
  ASSERT_GE(atlas, static_cast<int>(builtIn));
  EXPECT_EQ(list.item(atlas)->text().toStdString(), "C/2023 A3 (Tsuchinshan-ATLAS)");
  EXPECT_TRUE(list.IsChecked(atlas));
  const auto drawn = [&] {
    for (const DrawnMarker& m : form.ShownScene().DrawnMarkers()) {
      if (m.index == atlas) return true;
    }
    return false;
  };
  EXPECT_TRUE(drawn());
  EXPECT_EQ(form.ShownScene().TickedObjects().back(), static_cast<int>(builtIn) + 3);

  // Unticked, neither orbit nor marker; ticked again, both.
  form.Panel().TickObjectRow(atlas, false);
  form.RedrawAll();
  EXPECT_FALSE(drawn());
  form.Panel().TickObjectRow(atlas, true);
  form.RedrawAll();
  EXPECT_TRUE(drawn());

  // Its place is its own elements' in the built-in model too: no word of
  // the built-in theory's sketch, which a built-in comet's facts carry.
  const auto tipOf = [&](int index) {
    const std::optional<Place> place = form.ShownScene().PlaceOf(index);
    return place ? form.TipAt({place->pixel.x, place->pixel.y}) : QString();
  };
  const QString sketch = QStringLiteral("встроенная теория");
  EXPECT_TRUE(tipOf(atlas).startsWith("C/2023 A3")) << tipOf(atlas).toStdString();
  EXPECT_FALSE(tipOf(atlas).contains(sketch)) << tipOf(atlas).toStdString();
  const int encke = static_cast<int>(*form.ShownScene().Bodies().IndexOfDesignation("2P/Encke"));
  EXPECT_TRUE(tipOf(encke).contains(sketch)) << tipOf(encke).toStdString();

  // Followed like any object: its marker sits at the centre, in both models.
  for (const bool truePositions : {false, true}) {
    form.SetTruePositions(truePositions);
    form.FollowObject(atlas);
    const std::optional<Place> at = form.ShownScene().PlaceOf(atlas);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->pixel, form.ShownScene().Centre()) << truePositions;
  }

  // The find field knows it by its designation, and by its name alone.
  form.ResetZoom();
  form.Panel().TickObjectRow(atlas, false);
  EXPECT_TRUE(form.FindObject(QStringLiteral("c/2023 a3")));
  EXPECT_EQ(form.ShownScene().Selected(), atlas);
  EXPECT_TRUE(list.IsChecked(atlas));
  form.ResetZoom();
  EXPECT_TRUE(form.FindObject(QStringLiteral("Tsuchinshan-ATLAS")));
  EXPECT_EQ(form.ShownScene().Selected(), atlas);
}

TEST_F(OrbitFileWindowTest, ASecondSmallFileAddsItsRowsEachDesignationOnce) {
  const std::size_t builtIn = form.ShownScene().Bodies().Size();
  form.LoadOrbitFiles({kData + "/comets.txt"});
  form.LoadOrbitFiles({kData + "/comets.txt"});
  EXPECT_EQ(form.LoadedBodyCount(), 4u);
  // The line does not pretend the second reading added anything.
  EXPECT_EQ(form.LoadStatus(), "comets.txt: объектов — 4, из них уже показаны — 4");
  form.LoadOrbitFiles({kData + "/mpcorb-ceres-pallas.dat"});
  EXPECT_EQ(form.LoadedBodyCount(), 6u);
  EXPECT_EQ(form.LoadStatus(), "mpcorb-ceres-pallas.dat: объектов — 2");
  const BodySet& bodies = form.ShownScene().Bodies();
  EXPECT_EQ(bodies.Name(builtIn + 4), "(1) Ceres");
  EXPECT_EQ(bodies.Name(builtIn + 5), "(2) Pallas");
  EXPECT_EQ(bodies.Label(builtIn + 4), "Ceres");
  EXPECT_EQ(form.Panel().Objects()->item(static_cast<int>(builtIn) + 5)->text(), "(2) Pallas");
}

TEST_F(OrbitFileWindowTest, EachLargeFileIsOneRowThatShowsAndHidesItsPoints) {
  QTemporaryDir dir;
  form.LoadOrbitFiles({WriteManyRows(dir, 400, 1, false, "first.dat")});
  form.LoadOrbitFiles({kData + "/comets.txt"});  // bodies go before the populations' rows
  form.LoadOrbitFiles({WriteManyRows(dir, 400, 1001, false, "second.dat")});
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  const Scene& scene = form.ShownScene();
  ASSERT_EQ(scene.PopulationCount(), 2u);
  const int first = static_cast<int>(scene.Bodies().Size());
  ObjectList& list = *form.Panel().Objects();
  ASSERT_EQ(list.count(), first + 2);
  EXPECT_TRUE(list.item(first)->text().startsWith("first.dat"));
  EXPECT_TRUE(list.item(first + 1)->text().startsWith("second.dat"));

  // Every row of Ceres' elements lies at one place: the point there is the
  // last population's, then, with it hidden, the first's.
  form.TickAll(false);
  form.SetPopulationShown(true);
  const Population& bodies = *scene.LoadedPopulation(1).Bodies();
  const EclipticAu at = bodies.PositionAu(0, scene.DisplayedDay()).Value();
  const QPoint pixel(scene.SunPixel().x + static_cast<int>(std::lround(at.x * scene.Scale())),
                     scene.SunPixel().y - static_cast<int>(std::lround(at.y * scene.Scale())));
  std::optional<Scene::PopulationHit> hit = scene.PopulationBodyAt({pixel.x(), pixel.y()});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->population, 1u);
  // The body drawn last on that pixel answers.
  EXPECT_TRUE(form.TipAt(pixel).startsWith(QStringLiteral("(1400)\n")))
      << form.TipAt(pixel).toStdString();

  form.Panel().TickObjectRow(first + 1, false);
  form.RedrawAll();
  EXPECT_FALSE(scene.LoadedPopulation(1).Shown());
  hit = scene.PopulationBodyAt({pixel.x(), pixel.y()});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->population, 0u);
  EXPECT_TRUE(form.TipAt(pixel).startsWith(QStringLiteral("(400)\n")))
      << form.TipAt(pixel).toStdString();

  form.Panel().TickObjectRow(first, false);
  form.RedrawAll();
  EXPECT_FALSE(scene.PopulationBodyAt({pixel.x(), pixel.y()}));
  EXPECT_TRUE(form.TipAt(pixel).isEmpty());
}

TEST_F(OrbitFileWindowTest, TheLegendNamesTheShownPopulationsClasses) {
  QTemporaryDir dir;
  form.LoadOrbitFiles({WriteManyRows(dir, 400)});
  const auto dots = [&] {
    QStringList texts;
    for (const LegendEntry& e : form.ShownScene().Legend()) {
      if (e.sample == LegendSample::Dot) texts << QString::fromStdString(e.text);
    }
    return texts;
  };
  // Ceres' orbit: the middle main belt, in the points' colour; then the
  // epoch of its elements, which the points move from on two-body orbits.
  EXPECT_EQ(dots(), (QStringList{"Средний главный пояс", "двухтельное движение от эпохи 2024-03-31"}));
  const std::vector<LegendEntry>& legend = form.ShownScene().Legend();
  ASSERT_GE(legend.size(), 2u);
  const LegendEntry& entry = legend[legend.size() - 2];
  EXPECT_EQ(entry.color, 0xC0D040u);  // 0xFF40D0C0 as 0x00BBGGRR
  form.SetPopulationShown(false);
  EXPECT_TRUE(dots().isEmpty());
}

// The load line is news: it goes after a while, and with the next load.
TEST_F(OrbitFileWindowTest, TheLoadLineGoesAfterAWhileAndWithTheNextLoad) {
  form.LoadOrbitFiles({kData + "/comets.txt"});
  ASSERT_FALSE(form.LoadStatus().isEmpty());
  auto* fade = form.findChild<QTimer*>(QStringLiteral("statusFade"));
  ASSERT_NE(fade, nullptr);
  EXPECT_TRUE(fade->isActive());
  EXPECT_GE(fade->interval(), 5000);
  fade->start(1);  // a while, shortened
  QTest::qWait(50);
  EXPECT_EQ(form.LoadStatus(), QString());
  EXPECT_FALSE(form.findChild<QLabel*>(QStringLiteral("loadStatus"))->isVisible());

  form.LoadOrbitFiles({kData + "/comets.txt"});
  ASSERT_FALSE(form.LoadStatus().isEmpty());
  QTemporaryDir dir;
  form.LoadOrbitFiles({dir.filePath("missing.dat")});
  EXPECT_EQ(form.LoadStatus(), QString());  // the old news is gone; the box tells
  QCoreApplication::processEvents();
  EXPECT_EQ(errors.size(), 1);
}
