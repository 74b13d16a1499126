#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <string>
#include <string>
#include <vector>

#include "encode/pixels.h"
#include "encode/png_encoder.h"

class Scene;

// Saves the picture the scene shows as a PNG file (its pixels) or an SVG
// file (its drawing operations), chosen by the name's extension. Empty text
// on success, else the reason. The file is written under a temporary name
// and renamed when complete: a failure leaves no new file, and an older
// file of that name as it was. A caption (the window's facts line, UTF-8)
// goes into the lower left corner, where the window shows it.
QString SavePicture(const Scene& scene, const QString& path, const std::string& caption = {});

// What the scene shows as an SVG document, at the drawing area's size,
// with the caption when there is one.
QByteArray SvgDocument(const Scene& scene, const std::string& caption = {});

// Writes `bytes` as the whole file `path` as the render command writes its
// files (a temporary file as above, links followed, write-protected files
// kept); empty text or the reason.
QString WriteWholeFile(const QString& path, const char* bytes, std::size_t size);

// A view of an RGB32 image's pixels for the encoders; the image must
// outlive it.
PixelView PixelsOf(const QImage& image);
