#include "app/catalogue_list.h"

#include "app/positions_table.h"
#include "model/body_kind.h"

void WriteCatalogueList(const CatalogueSnapshot& catalogue, TableFormat format, std::ostream& out) {
  if (format == TableFormat::Json) {
    out << "[";
    for (std::size_t i = 0; i < catalogue.names.size(); ++i) {
      const std::string& name = catalogue.names[i];
      out << (i == 0 ? "\n" : ",\n") << "  {\"index\": " << i << ", \"name\": " << JsonString(name)
          << ", \"class\": " << JsonString(KindName(catalogue.bodies->Kind(i))) << "}";
    }
    out << (catalogue.names.empty() ? "]\n" : "\n]\n");
    return;
  }
  const char sep = FieldSeparator(format);
  out << "index" << sep << "name" << sep << "class\n";
  for (std::size_t i = 0; i < catalogue.names.size(); ++i) {
    const std::string& name = catalogue.names[i];
    out << i << sep << TextField(name, format) << sep << KindName(catalogue.bodies->Kind(i))
        << '\n';
  }
}
