#include "app/requested_bodies.h"

#include "app/loaded_selection.h"

Status ReadRequestedBodies(const LoadedRequest& request, std::span<const std::string> extraNames,
                           bool keepEvery, const CatalogueSnapshot& catalogue,
                           RequestedBodies& bodies) {
  std::vector<std::string> names = request.names;
  names.insert(names.end(), extraNames.begin(), extraNames.end());
  LoadedNameFinder finder(names);
  const Status read = ForEachLoadedBody(
      request.files,
      [&](const LoadedBody& body) {
        finder.Offer(body);
        if (keepEvery) bodies.every.push_back(body);
      },
      &bodies.reports,
      [&](std::string_view fileName, const SkippedRow& row) { finder.OfferSkipped(fileName, row); });
  if (!read) return read;
  bodies.chosen = finder.Result();
  SuggestNames(bodies.chosen, names, catalogue.names);
  if (!bodies.chosen.error.empty()) return Status::Fail(bodies.chosen.error);
  return Status::Ok();
}

Result<std::shared_ptr<const BodySet>> CatalogueWith(const CatalogueSnapshot& catalogue,
                                                     std::span<const LoadedBody> extra) {
  using Answer = Result<std::shared_ptr<const BodySet>>;
  if (extra.empty()) return Answer::Ok(catalogue.bodies);
  auto set = std::make_shared<BodySet>(*catalogue.bodies);
  for (const LoadedBody& body : extra) {
    const Result<std::size_t> row = set->Add(LoadedBodyRow(body));
    if (!row) return Answer::Fail(row.Error());
  }
  return Answer::Ok(std::move(set));
}
