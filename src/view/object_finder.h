#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/body_set.h"

// Finds a catalogue object by what a user types: its name in Russian or
// English, with or without the kind ("Комета Галлея", "галлея", "Comet
// Halley", "halley"), or its designation ("1P", "1P/Halley", "4 Vesta",
// "2001 FR85"), in any case.
class ObjectFinder {
 public:
  // The bodies' names, English names, labels and designations.
  explicit ObjectFinder(const BodySet& bodies);

  // The object the text names: an exact spelling, else the only object
  // with a spelling that begins with it; nullopt for none or several.
  std::optional<int> Find(const QString& typed) const;
  // One spelling per object and way of writing it, for completion.
  const QStringList& Spellings() const { return shown_; }

 private:
  struct Spelling {
    QString folded;
    int index = 0;
  };
  void Add(const QString& text, int index);

  std::vector<Spelling> spellings_;
  QStringList shown_;
};

// FoldedName, the rule the command line compares names by, over a QString.
QString FoldedForFind(const QString& text);
