// Every caption of the panel's buttons and check boxes is shown whole in its
// box, in the font the window really draws it with, in both languages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTranslator>

#include "view/control_panel.h"
#include "view/main_window.h"
#include "picture/ui_language.h"

namespace {

// Width the caption needs against the width its box leaves for text.
struct Fit {
  int needed = 0;
  int room = 0;
};

Fit FitOf(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QRect contents =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  return {QFontMetrics(button.font()).horizontalAdvance(button.text()), contents.width()};
}

Fit FitOf(const QCheckBox& box) {
  QStyleOptionButton option;
  option.initFrom(&box);
  option.text = box.text();
  const QRect contents = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
  return {QFontMetrics(box.font()).horizontalAdvance(box.text()), contents.width()};
}

void ExpectWholeCaptions(ControlPanel& panel, const char* language) {
  for (QPushButton* button : panel.findChildren<QPushButton*>()) {
    // The animation button shows three captions in turn.
    for (const auto caption : {ControlPanel::AnimationCaption::Start,
                               ControlPanel::AnimationCaption::Stop,
                               ControlPanel::AnimationCaption::Resume}) {
      if (button == panel.AnimationButton()) panel.ShowAnimationCaption(caption);
      const Fit fit = FitOf(*button);
      EXPECT_LE(fit.needed, fit.room) << language << ": '" << button->text().toStdString()
                                      << "' in " << QFontInfo(button->font()).family().toStdString();
    }
  }
  for (QCheckBox* box : panel.findChildren<QCheckBox*>()) {
    const Fit fit = FitOf(*box);
    EXPECT_LE(fit.needed, fit.room) << language << ": '" << box->text().toStdString() << "' in "
                                    << QFontInfo(box->font()).family().toStdString();
  }
}

TEST(Captions, FitTheirBoxesInTheFontTheWindowUses) {
  {
    MainWindow window;
    ExpectWholeCaptions(window.Panel(), "ru");
  }
  QTranslator english;
  ASSERT_TRUE(LoadTranslation(english, {"en"}));
  QCoreApplication::installTranslator(&english);
  {
    MainWindow window;
    ExpectWholeCaptions(window.Panel(), "en");
  }
  QCoreApplication::removeTranslator(&english);
}

}  // namespace
