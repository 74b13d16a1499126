#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <optional>
#include <string>

#include "app/argument_text.h"
#include "base/result.h"
#include "canvas/qt_text.h"

// Every option the program knows, with its help text. Which of them a
// command accepts is decided where the command is parsed.
struct CommandOptions {
  QCommandLineOption date{"date",
                          "The date (default today; -YYYY-MM-DD before year 0), drawn at the "
                          "instant of its Julian Day less 1/24: 23:00 UT of the day before.",
                          "YYYY-MM-DD"};
  QCommandLineOption objects{"objects",
                             "The objects: 'all', or a comma list of catalogue indices and "
                             "names, in any case, with or without the class word ('Плутон', "
                             "'комета галлея') or in English such as 'Comet Halley'; rows follow "
                             "this order (default: the planets "
                             "and comet Encke).",
                             "LIST"};
  QCommandLineOption scale{"scale", "Pixels per AU, above 0 and at most 500 (default 60).",
                           "PX_PER_AU"};
  QCommandLineOption noBelts{"no-belts", "Leave out the asteroid and Kuiper belts."};
  QCommandLineOption truePositions{"precise",
                             "True positions: ERFA for the planets, Meeus' series for Pluto, "
                             "the other small bodies perturbed by the planets from JPL "
                             "osculating elements (1600-2500); at the same instant as the "
                             "date, read as Terrestrial Time."};
  QCommandLineOption to{"to", "Last date of a range: one result per step.", "YYYY-MM-DD"};
  QCommandLineOption rangeStep{
      "step", "Days per step of a range, -1461..1461 but not 0 (default 1).", "DAYS"};
  QCommandLineOption windowStep{"step", "The step field, -1461..1461 days.", "DAYS"};
  QCommandLineOption animate{"animate", "Start the animation once the window is shown."};
  QCommandLineOption size{"size", "Size of the drawing area in pixels (default 872x778).", "WxH"};
  QCommandLineOption pixelRatio{"pixel-ratio",
                                "Device pixels per pixel, above 0 and at most 8 (default 1): the "
                                "same picture at that resolution, as a HiDPI screen shows it.",
                                "R"};
  QCommandLineOption output{{"o", "output"},
                            "The file, its format by its extension: a picture (.png, .svg; "
                            "none: PNG) or a video of the range (.mp4: H.264, .webm: VP9; an "
                            "even width and height); "
                            "'-' for standard output. A FIFO or device is written in place, a "
                            "symbolic link's target is written. For a range a name with a frame "
                            "number field such as frame%04d.png (frames count from 0); '%%' is "
                            "a percent sign.",
                            "FILE"};
  QCommandLineOption centre{"centre",
                            "What the picture centres on: an object's name or index, followed "
                            "from date to date, or a point X,Y in AU (default: the Sun).",
                            "NAME|X,Y"};
  QCommandLineOption fps{"fps", "Frames per second of a video, 1..240 (default 25).", "N"};
  QCommandLineOption fit{"fit",
                         "Scale and centre so that every selected object is in the picture on "
                         "the first date (instead of --scale)."};
  QCommandLineOption stamp{"stamp", "Write the date and the position model in a corner."};
  QCommandLineOption scaleBar{"scale-bar", "Draw a bar of a round length in AU."};
  QCommandLineOption legend{"legend", "Draw a legend of the object kinds and the belts."};
  QCommandLineOption declutter{"declutter",
                               "Place the labels so that none covers another or a marker; "
                               "a label with no room is left out."};
  QCommandLineOption edgeMarkers{"edge-markers",
                                 "Mark each selected object beyond the picture with an arrow at "
                                 "the edge, its name and its distance from the Sun."};
  QCommandLineOption title{"title", "A title line at the top of the picture.", "TEXT"};
  QCommandLineOption language{"language",
                              "ru (default) or en: the language of the labels, the stamp, the "
                              "legend and the scale bar.",
                              "ru|en"};
  QCommandLineOption from{"from", "First day of the search, from 0h UT.", "YYYY-MM-DD"};
  QCommandLineOption until{"to", "Last day of the search, to 24h UT (at most 10000 years after --from).",
                           "YYYY-MM-DD"};
  QCommandLineOption kinds{"kinds",
                           "The kinds of event, a comma list of perihelion, aphelion, opposition, "
                           "conjunction (inferior and superior for a body inside the Earth's "
                           "orbit), elongation (greatest, east and west) and approach (default: "
                           "all).",
                           "LIST"};
  QCommandLineOption with{"with",
                          "The other body of an approach, named as in --objects (default: the "
                          "Earth).",
                          "NAME"};
  QCommandLineOption format{"format", "tsv (default, with a header row), csv or json.", "FORMAT"};
  QCommandLineOption colourBy{"colour-by",
                              "How a population's points are coloured: class (default: the orbit "
                              "classes), neo (near-Earth and hazardous objects in warning colours, "
                              "the rest dim), size (a ramp by H) or discovery (a ramp by the year "
                              "of the first observation).",
                              "class|neo|size|discovery"};
  QCommandLineOption only{"only",
                          "Show only these classes of a population: atira, aten, apollo, amor, "
                          "mars-crosser, inner-belt, middle-belt, outer-belt, hilda, trojan, "
                          "centaur, tno, comet, and the groups neo and belt.",
                          "CLASS,..."};
  QCommandLineOption hMax{"h-max", "Show only the bodies of a population with H at most this.", "H"};
  QCommandLineOption known{"known",
                           "Show only the bodies of a population first observed by the year of "
                           "the date shown, and their count in the date stamp."};
  QCommandLineOption quality{"quality",
                             "A video's quality: low, medium, high, or a CRF number (0-51 for "
                             "H.264, 0-63 for VP9; lower is better and larger). Default: medium.",
                             "low|medium|high|CRF"};
  QCommandLineOption elements{"elements",
                              "An orbit file, plain or gzip-compressed: MPCORB.DAT, CometEls.txt, a "
                              "JPL SBDB query answer (JSON) or XEphem .edb lines. Its bodies move by "
                              "their own elements (with --precise, a small file's and the named "
                              "ones under the planets' pull) and may be named in --objects and --centre by "
                              "name, number or designation ('Ceres', '(1) Ceres', '2024 PT5', "
                              "'C/2023 A3'). May be given more than once.",
                              "FILE"};
  QCommandLineOption catalogue{"catalogue",
                               "A downloaded catalogue by its source name (mpcorb, nea, comets, "
                               "distant, sbdb:DESIGNATION), read as --elements reads a file; "
                               "'orrery update NAME' downloads it. May be given more than once.",
                               "NAME"};
  QCommandLineOption url{"url",
                         "Fetch the one named source from this URL instead (a mirror, a proxy).",
                         "URL"};
  QCommandLineOption timeout{"timeout",
                             "Give up a transfer after this many seconds without data, 1..3600 "
                             "(default 30).",
                             "S"};
  QCommandLineOption force{"force", "Ask even within a minute of the last request for a source."};
};

// Accepts, hidden from the help, the options that QApplication itself takes
// from the command line, so that they reach the window's application.
void AddQtApplicationOptions(QCommandLineParser& parser);

// Reads an option's value with `parse` (text to Result<T>); on failure sets
// `error` to "--name: reason". Does nothing once `error` is set.
template <class T, class F>
std::optional<T> ReadOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                            F parse, std::string& error) {
  if (!error.empty() || !parser.isSet(option)) return std::nullopt;
  Result<T> parsed = parse(ArgumentBytes(parser.value(option)));
  if (!parsed) {
    error = "--" + ToUtf8(option.names().constLast()) + ": " + parsed.Reason();
    return std::nullopt;
  }
  return std::move(parsed).Value();
}
