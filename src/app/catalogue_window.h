#pragma once

class MainWindow;

// Gives the window the downloaded catalogues: the "Каталоги…" dialog, the
// local copies of the catalogues it remembers, and the lookup in JPL's
// Small-Body Database that Find offers (the answer kept as `sbdb:NAME`).
void ConnectCatalogues(MainWindow& window);
