#pragma once

#include <QDialog>
#include <QPointer>
#include <string>

class QLabel;

// The about box: the application icon and, right-aligned, the rights-holder
// notice, the program's build time and "All rights reserved". Enter and Esc
// close it.
class TF35 final : public QDialog {
  Q_OBJECT

 public:
  explicit TF35(QWidget* parent = nullptr);
  ~TF35() override;

  QLabel* L3 = nullptr;  // the notice
  QLabel* I1 = nullptr;  // the icon

  // The label's text: the notice, the build-time line ("\r\n" and the time,
  // or empty) and "All rights reserved", lines joined by "\r\n".
  static std::string NoticeText(const std::string& buildTimeLine);

  // Instances alive right now.
  static int LiveCount();

  // Shows a new about box modally over `owner` and releases it when it closes.
  static void Open(QWidget* owner);

 private:
  void FormCreate();
  void B1C();
};

// The about box created last (null once it has been released).
extern QPointer<TF35> F35;

// The two-line rights-holder notice; lines joined by "\r\n".
extern const char* const kRightsNotice;
