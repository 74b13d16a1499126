#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "catalogue/byte_source.h"
#include "catalogue/orbit_row_checks.h"

// Reads the answer of a JPL Small-Body Database query: a JSON object whose
// "fields" array names the columns (full_name, epoch or epoch_mjd or
// epoch.mjd, e, a, q, i, om, w, ma, tp) and whose "data" array holds one
// array of values per body, numbers written as numbers or strings, perhaps
// without a leading zero, perhaps null. Streams: memory stays bounded
// whatever the size of the answer. Bad rows go to `rows` with the line they
// end on. Fails when the text as a whole cannot be read.
// `keepGoing` is asked now and then; false stops the reading.
Status ReadSbdbJson(ByteSource& source, RowCollector& rows,
                    const std::function<bool()>& keepGoing);

// True for a text that starts (after blanks) as JSON does: the only format
// read that is not a line at a time, so its first byte tells it.
bool LooksLikeJsonText(std::string_view head);
