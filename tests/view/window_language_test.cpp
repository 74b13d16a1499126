// The window in the user's language: Russian, its own, for Russian and for
// every language without a translation; English for English. Each test pins
// the language by loading the translation itself.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "about/about_box.h"
#include "catalogue/english_names.h"
#include "model/built_in_bodies.h"
#include "view/control_panel.h"
#include "view/main_window.h"
#include "view/object_list.h"
#include "picture/object_names.h"
#include "picture/overlay_text.h"
#include "view/facts_text.h"
#include "view/population_facts_text.h"
#include "picture/product.h"
#include "picture/ui_language.h"
#include "catalogue_indices.h"

namespace {


// The languages exactly as QLocale::uiLanguages() lists them for LANGUAGE
// or LANG: "en" from LANGUAGE=en, "en-GB" from LANG=en_GB.UTF-8, "C" when
// nothing is set.
TEST(UiLanguage, RussianForRussianAndUntranslatedLanguagesEnglishForEnglish) {
  struct Case {
    QStringList uiLanguages;
    const char* translation;
  };
  const Case cases[] = {
      {{"en", "en-Latn-US", "en-US"}, "en"},
      {{"en-GB", "en-Latn-GB"}, "en"},
      {{"en_US"}, "en"},
      {{"ru", "ru-Cyrl-RU", "ru-RU"}, ""},
      {{"ru", "ru-Cyrl-RU", "ru-RU", "en", "en-Latn-US", "en-US"}, ""},  // LANGUAGE=ru:en
      {{"de", "de-Latn-DE", "de-DE"}, ""},
      {{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"}, "en"},  // LANGUAGE=de:en
      {{"C"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TranslationLanguage(c.uiLanguages), QString::fromLatin1(c.translation))
        << c.uiLanguages.join(':').toStdString();
    QTranslator translator;
    EXPECT_EQ(LoadTranslation(translator, c.uiLanguages), *c.translation != '\0');
  }
}

// A shown main window built with a translation for `languages` installed (or
// none, when they have none); error reports are collected.
class LanguageTest : public ::testing::Test {
 protected:
  void Open(const QStringList& languages) {
    if (LoadTranslation(translator, languages)) {
      QCoreApplication::installTranslator(&translator);
      installed = true;
    }
    form = std::make_unique<MainWindow>();
    form->SetErrorSink([this](const QString& text) { errors << text; });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->Panel().DayField()->setText("9");
    form->Panel().MonthField()->setText("2");
    form->Panel().YearField()->setText("2017");
    form->RedrawAll();
  }
  void TearDown() override {
    form.reset();
    if (installed) QCoreApplication::removeTranslator(&translator);
  }
  ControlPanel& Panel() const { return form->Panel(); }
  QStringList Labels() const {
    QStringList texts;
    for (const QLabel* label : Panel().findChildren<QLabel*>()) texts << label->text();
    return texts;
  }
  QString BadDayError() {
    errors.clear();
    Panel().DayField()->setText("x");
    form->RedrawAll();
    QCoreApplication::processEvents();  // reports come after the current event
    return errors.value(0);
  }

  QTranslator translator;
  bool installed = false;
  std::unique_ptr<MainWindow> form;
  QStringList errors;
};

// Qt's own texts (the message boxes' buttons, the file dialog) follow the
// window's language: Russian for Russian and untranslated languages.
TEST(UiLanguage, QtsOwnDialogsSpeakTheWindowsLanguage) {
  struct Case {
    QStringList uiLanguages;
    const char* cancel;
  };
  for (const Case& c : {Case{{"ru-RU"}, "Отмена"}, Case{{"de-DE"}, "Отмена"},
                        Case{{"en-GB"}, "Cancel"}}) {
    QTranslator translator;
    ASSERT_TRUE(LoadQtTranslation(translator, c.uiLanguages)) << c.uiLanguages.join(',').toStdString();
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.cancel);
    QCoreApplication::removeTranslator(&translator);
  }
}

TEST_F(LanguageTest, EnglishCaptionsListAndMessage) {
  Open({"en", "en-Latn-US", "en-US"});
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Solar System"));
  for (const char* caption :
       {"Objects", "Dwarf pl. = Dwarf planet", "Day", "Month", "Year", "Scale"}) {
    EXPECT_TRUE(Labels().contains(QString::fromUtf8(caption))) << caption;
  }
  EXPECT_EQ(Panel().DrawButton()->text(), QStringLiteral("Draw"));
  EXPECT_EQ(Panel().AnimationButton()->text(), QStringLiteral("Animation"));
  EXPECT_EQ(Panel().BeltsCheckBox()->text(), QStringLiteral("Asteroid and Kuiper belts"));
  EXPECT_EQ(Panel().AboutButton()->text(), QStringLiteral("About ..."));
  EXPECT_EQ(Panel().Objects()->item(0)->text(), QStringLiteral("Mercury"));
  EXPECT_EQ(Panel().Objects()->item(8)->text(), QStringLiteral("Dwarf pl. Pluto"));
  EXPECT_EQ(Panel().Objects()->item(kHalley)->text(), QStringLiteral("Comet Halley"));
  EXPECT_EQ(Panel().Objects()->CatalogueName(kHalley), "Комета Галлея");
  EXPECT_EQ(BadDayError(), QStringLiteral("'x' is not a valid integer value."));

  AboutBox about(form.get());
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About ..."));
  EXPECT_TRUE(about.noticeLabel->text().startsWith(
      QStringLiteral("Solar System 1.0\n© The project's authors\n")));
}

TEST_F(LanguageTest, UntranslatedLanguageKeepsTheRussianWindowAndGermanMessage) {
  Open({"de", "de-Latn-DE", "de-DE"});
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Солнечная система"));
  EXPECT_TRUE(Labels().contains(QStringLiteral("Кп. = Карликовая планета")));
  EXPECT_EQ(Panel().AnimationButton()->text(), QStringLiteral("Анимация"));
  EXPECT_EQ(Panel().Objects()->item(kHalley)->text(), QStringLiteral("Комета Галлея"));
  EXPECT_EQ(BadDayError(), QStringLiteral("'x' ist kein gültiger Integerwert."));
}

// English names change what is shown, never how an object is placed: the
// picture differs from the Russian one only in its labels.
TEST_F(LanguageTest, EnglishPictureKeepsEveryMarkerAndChangesTheLabels) {
  MainWindow russian;
  russian.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&russian));
  Open({"en"});
  for (MainWindow* w : {&russian, form.get()}) {
    for (int i = 0; i < w->Panel().Objects()->Count(); ++i) {
      w->Panel().Objects()->SetChecked(i, true);
    }
    w->Panel().DayField()->setText("9");
    w->Panel().MonthField()->setText("2");
    w->Panel().YearField()->setText("2017");
    w->RedrawAll();
  }
  const QImage english = form->ShownScene().Frame().copy();
  const QImage native = russian.ShownScene().Frame().copy();
  EXPECT_NE(english, native);
  // Encke's marker (its colour $7FFFFF) at its Russian place.
  EXPECT_EQ(english.pixelColor(434, 350), QColor(255, 255, 127));
  EXPECT_EQ(native.pixelColor(434, 350), QColor(255, 255, 127));
  EXPECT_EQ(form->ShownScene().TickedObjects(), russian.ShownScene().TickedObjects());
}

// The labels on the picture come from the shown names as the Russian ones
// from the catalogue names.
TEST_F(LanguageTest, LabelsFollowTheShownNames) {
  struct Case {
    const char* catalogueName;
    const char* englishLabel;
  };
  const Case cases[] = {
      {"Меркурий", "Mercury"},     {"Кп. Плутон", "Pluto"},
      {"Кп. Седна", "Sedna"},      {"Комета Галлея", "Halley"},
      {"Комета Энке", "Encke"},    {"Комета Чурюмова-Герасименко", "Churyumov-Gerasimenko"},
      {"Астероид Веста", "Vesta"}, {"Астероид 2001 FR85", "2001 FR85"},
  };
  const auto labelOf = [](std::string_view name) {
    for (const BuiltInBody& body : BuiltInBodies()) {
      if (body.name == name) return ObjectLabel(body.name, body.label);
    }
    return std::string("not in the catalogue");
  };
  // Untranslated, every label is the catalogue's own.
  for (const BuiltInBody& body : BuiltInBodies()) {
    EXPECT_EQ(ObjectLabel(body.name, body.label), body.label);
  }
  Open({"en"});
  for (const Case& c : cases) EXPECT_EQ(labelOf(c.catalogueName), c.englishLabel);
}

// The translation and the English names that the command line accepts are
// one list: every catalogue name is shown as its English name.
TEST_F(LanguageTest, EveryObjectIsShownByItsEnglishName) {
  Open({"en"});
  ASSERT_EQ(Panel().Objects()->Count(), static_cast<int>(EnglishNames().size()));
  for (int i = 0; i < Panel().Objects()->Count(); ++i) {
    const EnglishName& name = EnglishNames()[static_cast<std::size_t>(i)];
    EXPECT_EQ(Panel().Objects()->CatalogueName(i), name.catalogueName);
    EXPECT_EQ(Panel().Objects()->item(i)->text().toStdString(), name.english);
  }
}

}  // namespace

// One body's class is named in the singular, the legend's classes in the
// plural, in either language.
TEST_F(LanguageTest, ABodysClassInTheSingularTheLegendsInThePlural) {
  struct Case {
    OrbitClass orbitClass;
    const char *russianBody, *russianLegend, *englishBody, *englishLegend;
  };
  const Case cases[] = {
      {OrbitClass::Centaur, "Кентавр", "Кентавры", "Centaur", "Centaurs"},
      {OrbitClass::JupiterTrojan, "Троянец Юпитера", "Троянцы Юпитера", "Jupiter Trojan",
       "Jupiter Trojans"},
      {OrbitClass::TransNeptunian, "Транснептуновый объект", "Транснептуновые объекты",
       "Trans-Neptunian object", "Trans-Neptunian objects"},
      {OrbitClass::Comet, "Комета", "Кометы", "Comet", "Comets"},
  };
  const auto legend = [](OrbitClass c) {
    return TranslatedOverlayWords().orbitClasses.at(static_cast<std::size_t>(c));
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PopulationFactsText::ClassName(c.orbitClass).toStdString(), c.russianBody);
    EXPECT_EQ(legend(c.orbitClass), c.russianLegend);
  }
  Open({"en"});
  for (const Case& c : cases) {
    EXPECT_EQ(PopulationFactsText::ClassName(c.orbitClass).toStdString(), c.englishBody);
    EXPECT_EQ(legend(c.orbitClass), c.englishLegend);
  }
}

// The age of a body's elements in the facts: their day and how far the
// shown date is from it, with the plural each language asks for.
TEST_F(LanguageTest, TheElementsAgeInEitherLanguage) {
  struct Case {
    double epochJd, jd;
    const char *russian, *english;
  };
  const double epoch = 2460600.5;  // 2024-10-17
  const Case cases[] = {
      {epoch, epoch - 76 * 365.25 - 10, "элементы на 2024-10-17, через 76 лет", "elements of 2024-10-17, in 76 years"},
      {epoch, epoch + 21 * 365.25 + 3, "элементы на 2024-10-17, 21 год назад", "elements of 2024-10-17, 21 years ago"},
      {epoch, epoch + 3 * 365.25 + 3, "элементы на 2024-10-17, 3 года назад", "elements of 2024-10-17, 3 years ago"},
      {epoch, epoch + 1 * 365.25 + 3, "элементы на 2024-10-17, 1 год назад", "elements of 2024-10-17, 1 year ago"},
      {epoch, epoch + 12.2, "элементы на 2024-10-17, 12 дней назад", "elements of 2024-10-17, 12 days ago"},
  };
  for (const Case& c : cases) EXPECT_EQ(FactsText::ElementsAge(c.epochJd, c.jd).toStdString(), c.russian);
  Open({"en"});
  for (const Case& c : cases) EXPECT_EQ(FactsText::ElementsAge(c.epochJd, c.jd).toStdString(), c.english);
}

// A population is not integrated: its facts and legend say it moves on
// two-body orbits from its epochs (one day, or the first and the last).
TEST_F(LanguageTest, APopulationSaysItMovesOnTwoBodyOrbitsFromItsEpochs) {
  struct Case {
    double firstJd, lastJd;
    const char *russian, *english;
  };
  const Case cases[] = {
      {2460600.5, 2460600.5, "двухтельное движение от эпохи 2024-10-17", "two-body motion from epoch 2024-10-17"},
      {2451000.5, 2460600.5, "двухтельное движение от эпохи 1998-07-06…2024-10-17",
       "two-body motion from epoch 1998-07-06…2024-10-17"},
  };
  const auto line = [](const Case& c) {
    PopulationLayer::Facts facts;
    facts.firstEpochJd = c.firstJd;
    facts.lastEpochJd = c.lastJd;
    return PopulationFactsText::Lines(facts).at(3).toStdString();
  };
  for (const Case& c : cases) EXPECT_EQ(line(c), c.russian);
  EXPECT_EQ(TranslatedOverlayWords().twoBodyFrom, "двухтельное движение от эпохи");
  Open({"en"});
  for (const Case& c : cases) EXPECT_EQ(line(c), c.english);
  EXPECT_EQ(TranslatedOverlayWords().twoBodyFrom, "two-body motion from epoch");
}

namespace {

// The load line and the orbit-file error box speak the window's language.
TEST_F(LanguageTest, EnglishLoadLineAndOrbitFileError) {
  Open({"en"});
  const QString comets = QStringLiteral(ORRERY_DATA_DIR "/comets.txt");
  form->LoadOrbitFiles({comets});
  EXPECT_EQ(form->LoadStatus(), "comets.txt: 4 objects");
  form->LoadOrbitFiles({comets});
  EXPECT_EQ(form->LoadStatus(), "comets.txt: 4 objects, 4 of them already shown");
  form->LoadOrbitFiles({QStringLiteral(ORRERY_DATA_DIR "/no-such-file.dat")});
  QCoreApplication::processEvents();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("no-such-file.dat: the orbit file could not be read (")) << errors[0].toStdString();
}

}  // namespace
