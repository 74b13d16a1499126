#include "app/catalogue_list.h"

#include "app/positions_table.h"
#include "model/body_kind.h"
#include "model/loaded_bodies.h"

namespace {

std::string_view LoadedClass(const LoadedBody& body) {
  return KindName(LoadedKind(body));
}

}  // namespace

Status WriteCatalogueList(const CatalogueSnapshot& catalogue, TableFormat format, std::ostream& out,
                          std::span<const std::string> elementFiles, std::vector<LoadedFileReport>* reports) {
  const std::size_t builtIn = catalogue.names.size();
  Status read = Status::Ok();
  if (format == TableFormat::Json) {
    out << "[";
    for (std::size_t i = 0; i < builtIn; ++i) {
      const std::string& name = catalogue.names[i];
      out << (i == 0 ? "\n" : ",\n") << "  {\"index\": " << i << ", \"name\": " << JsonString(name)
          << ", \"class\": " << JsonString(KindName(catalogue.bodies->Kind(i))) << "}";
    }
    bool any = builtIn > 0;
    if (!elementFiles.empty()) {
      read = ForEachLoadedBody(elementFiles, [&](const LoadedBody& body) {
        out << (any ? ",\n" : "\n") << "  {\"index\": " << builtIn + body.ordinal
            << ", \"name\": " << JsonString(body.name) << ", \"class\": " << JsonString(LoadedClass(body))
            << "}";
        any = true;
      }, reports, {}, [&] { return static_cast<bool>(out); });
    }
    out << (any ? "\n]\n" : "]\n");
    return read;
  }
  const char sep = FieldSeparator(format);
  out << "index" << sep << "name" << sep << "class\n";
  for (std::size_t i = 0; i < builtIn; ++i) {
    const std::string& name = catalogue.names[i];
    out << i << sep << TextField(name, format) << sep << KindName(catalogue.bodies->Kind(i))
        << '\n';
  }
  if (!elementFiles.empty()) {
    read = ForEachLoadedBody(elementFiles, [&](const LoadedBody& body) {
      out << builtIn + body.ordinal << sep << TextField(body.name, format) << sep << LoadedClass(body) << '\n';
    }, reports, {}, [&] { return static_cast<bool>(out); });  // no reading on for a reader gone
  }
  return read;
}
