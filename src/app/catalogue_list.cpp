#include "app/catalogue_list.h"

#include "app/positions_table.h"
#include "model/loaded_bodies.h"

namespace {

std::string_view LoadedClass(const LoadedBody& body) {
  return ClassName(body.kind == OrbitRowKind::Comet ? ObjectClass::Comet : ObjectClass::Asteroid);
}

}  // namespace

std::string WriteCatalogueList(const CatalogueSnapshot& catalogue, TableFormat format, std::ostream& out,
                               std::span<const std::string> elementFiles) {
  const std::size_t builtIn = catalogue.names.size();
  std::string error;
  if (format == TableFormat::Json) {
    out << "[";
    for (std::size_t i = 0; i < builtIn; ++i) {
      const std::string& name = catalogue.names[i];
      out << (i == 0 ? "\n" : ",\n") << "  {\"index\": " << i << ", \"name\": " << JsonString(name)
          << ", \"class\": " << JsonString(ClassName(ClassOf(name))) << "}";
    }
    bool any = builtIn > 0;
    if (!elementFiles.empty()) {
      error = ForEachLoadedBody(elementFiles, [&](const LoadedBody& body) {
        out << (any ? ",\n" : "\n") << "  {\"index\": " << builtIn + body.ordinal
            << ", \"name\": " << JsonString(body.name) << ", \"class\": " << JsonString(LoadedClass(body))
            << "}";
        any = true;
      });
    }
    out << (any ? "\n]\n" : "]\n");
    return error;
  }
  const char sep = FieldSeparator(format);
  out << "index" << sep << "name" << sep << "class\n";
  for (std::size_t i = 0; i < builtIn; ++i) {
    const std::string& name = catalogue.names[i];
    out << i << sep << TextField(name, format) << sep << ClassName(ClassOf(name)) << '\n';
  }
  if (!elementFiles.empty()) {
    error = ForEachLoadedBody(elementFiles, [&](const LoadedBody& body) {
      out << builtIn + body.ordinal << sep << TextField(body.name, format) << sep << LoadedClass(body) << '\n';
    });
  }
  return error;
}
