#include "catalogue/small_body_elements.h"

#include <array>
#include <limits>

// Where the numbers come from:
// - "SBDB orbit <id> (KStars ...)": JPL's Small-Body Database, as extracted
//   by the SBDB Query API into KStars' data files (Debian kstars-data,
//   /usr/share/kstars/comets.dat and asteroids.dat, 2022); <id> is JPL's
//   orbit solution. Read once while writing this table; the program does not
//   read those files.
// - "Horizons, SBDB orbit JPL#74": the initial osculating elements that JPL's
//   Horizons prints for 1P/Halley (solution JPL#74 of 2024-04-16, epoch
//   1968-02-21). The SBDB extract's solution (J863/77, epoch 1994) puts the
//   perihelion on 1986-02-05.9, three and a half days before the real one,
//   and the comet at longitude 296 degrees on 1986-02-09; this one puts it
//   at 1986-02-08.2 and the comet near 304 degrees, where it was.
// - "SBDB orbit JPL 61 (SBDB browser page)": the JPL Small-Body Database
//   Browser's page for 2340 Hathor (ssd.jpl.nasa.gov/sbdb.cgi?sstr=2340).
// - "SBDB via Wikipedia": the JPL Small-Body Database elements quoted, with
//   their epoch, in the orbital-characteristics box of the object's English
//   Wikipedia article (1134 Kepler, 1566 Icarus, 1862 Apollo, 2062 Aten),
//   rounded there to four or five digits.
// - "built-in catalogue": no published JPL elements of 2001 FR85 were found.
//   Its row is the built-in catalogue's orbit (a, e, the perihelion
//   direction taken as the argument of perihelion with i = 0 and node 0)
//   and its perihelion date 2002.345205 (6 April 2002); its place is
//   approximate at every date.
// Non-gravitational parameters (A1, A2, A3 in AU/day^2, Marsden's standard
// model), as JPL's Horizons prints them with the comet's orbit solution;
// the other comets have none published here and move under gravity alone:
// - 1P/Halley: solution JPL#74, the one its elements come from (A3 = 0);
// - 67P/Churyumov-Gerasimenko: solution JPL K213/6 (2024), the nearest to
//   the elements' K215/11; its 45.7-day shift of the outgassing peak (DT)
//   is left out;
// - 2P/Encke: solution JPL K273/20 (2026, epoch 2023), fitted with the
//   standard law's constants (A3 = 0).
// With them Halley's 2061 perihelion lands within a day of JPL's
// prediction (3.7 days early under gravity alone); Encke's and 67P's
// recent perihelia move by less than 0.05 day.
// H and G of the asteroids and dwarf planets: JPL's Small-Body Database
// as the KStars extract gives them (asteroids.dat, the SBDB query API's
// fields H and G; an earlier file of epoch 2014-12-09, whose Pluto row
// holds the very elements above). Where it gives H without G, G is left
// to the H, G system's usual 0.15. The extract lists no body fainter than
// H = 12: the H of 1134 Kepler, 1566 Icarus, 1862 Apollo and 2062 Aten is
// the one quoted (from JPL) beside their elements in the same Wikipedia
// boxes, and 2340 Hathor's is its SBDB browser page's; none gives G. 2001
// FR85 has no H and no magnitude.
// Pluto's row is kept for reference: its place comes from its series, and
// outside the series' span from its mean orbit (astro/pluto_ephemeris.h).
// All elements are heliocentric, referred to the mean ecliptic and equinox
// of J2000; epochs and perihelion times are Julian Days (TDB). Comets carry
// q and the perihelion time, the others a and the mean anomaly at the epoch.

namespace {

// H without a published G.
constexpr double kNoSlopeG = std::numeric_limits<double>::quiet_NaN();

constexpr std::array<SmallBodyElements, 28> kSmallBodies = {{
    WithMagnitude(
        AsteroidRow("Кп. Плутон", "134340 Pluto", 2454000.5, 39.4450697257358, 0.250248713478499,
                    17.089000919562, 110.3769579554089, 112.5971416774872, 25.24718971218841,
                    "SBDB orbit 0 (KStars asteroids.dat)"),
        -0.8, kNoSlopeG),
    WithMagnitude(
        AsteroidRow("Кп. Седна", "90377 Sedna", 2459800.5, 521.2317960974287, 0.8534529980722998,
                    11.93089742408411, 144.225545135031, 310.9303124695435, 358.4011620228252,
                    "SBDB orbit 37 (KStars asteroids.dat)"),
        1.5, kNoSlopeG),
    WithMagnitude(
        AsteroidRow("Кп. Хаумеа", "136108 Haumea", 2459800.5, 42.94143195108487, 0.1997414721149671,
                    28.21149854486853, 122.0864186254649, 240.0745527863465, 219.1877702949179,
                    "SBDB orbit 110 (KStars asteroids.dat)"),
        0.1, kNoSlopeG),
    WithMagnitude(
        AsteroidRow("Кп. Церера", "1 Ceres", 2459800.5, 2.766619044655007, 0.07863575691875528,
                    10.58679512153367, 80.2664361119415, 73.53162522557164, 334.3271698971151,
                    "SBDB orbit 48 (KStars asteroids.dat)"),
        3.34, 0.12),
    WithMagnitude(
        AsteroidRow("Кп. Эрида", "136199 Eris", 2459800.5, 68.11758508305886, 0.4319675434449865,
                    43.79365695687871, 36.05669656594603, 151.1481824704079, 208.102573839835,
                    "SBDB orbit 80 (KStars asteroids.dat)"),
        -1.2, kNoSlopeG),
    CometRow("Комета Бела", "3D/Biela", 2390520.5, 0.879073, 0.751299, 13.2164, 250.669, 221.6588,
             2390514.1152, "SBDB orbit IAUCAT03 (KStars comets.dat)"),
    CometRow("Комета Брорзена", "23P/Brorsen-Metcalf", 2447800.5, 0.4787527107248575,
             0.971952257924851, 19.33394046981863, 311.5854622141069, 129.6106836788667,
             2447781.4374331348, "SBDB orbit JPL 13 (KStars comets.dat)"),
    CometRow("Комета Брорзена2", "5D/Brorsen", 2407440.5, 0.589847, 0.809796, 29.3821, 102.9676,
             14.9468, 2407439.5341, "SBDB orbit IAUCAT03 (KStars comets.dat)"),
    WithNonGravitational(
        CometRow("Комета Галлея", "1P/Halley", 2439907.5, 0.575157544193894, 0.9679221169240834,
                 162.1951462980701, 59.07198712310091, 112.2128395742619, 2446469.6983372075,
                 "Horizons, SBDB orbit JPL#74"),
        4.887227714062e-10, 1.554720848799e-10, 0),
    CometRow("Комета Гершель", "35P/Herschel-Rigollet", 2429480.5, 0.74849, 0.97405, 64.207,
             355.980, 29.298, 2429484.964, "SBDB orbit SAO/1939 (KStars comets.dat)"),
    CometRow("Комета Джакобини-Циннер", "21P/Giacobini-Zinner", 2458063.5, 1.013493750730936,
             0.7104667848114644, 32.00303376160798, 195.4051449504903, 172.8091596458073,
             2458371.765469259, "SBDB orbit JPL K182/14 (KStars comets.dat)"),
    CometRow("Комета Когоутека", "75D/Kohoutek", 2449520.5, 1.78465693964704, 0.496307395647225,
             5.90720925939778, 269.6860945460317, 175.8017246617871, 2449533.3984801155,
             "SBDB orbit JPL J873/16 (KStars comets.dat)"),
    CometRow("Комета Темпеля", "10P/Tempel 2", 2456068.5, 1.42157541610954, 0.5362527909890924,
             12.02520019180638, 117.8013510070295, 195.5840183881886, 2455382.1611701907,
             "SBDB orbit JPL K214/23 (KStars comets.dat)"),
    WithNonGravitational(CometRow("Комета Чурюмова-Герасименко", "67P/Churyumov-Gerasimenko",
                                  2459505.5, 1.210613814968979, 0.649713733698611,
                                  3.871753825377044, 36.33518841638918, 22.13089737728478,
                                  2459520.561658699, "SBDB orbit JPL K215/11 (KStars comets.dat)"),
                         1.042451038957e-9, -6.739627569914e-11, 2.960945479572e-10),
    CometRow("Комета Швассмана-Вахмана", "29P/Schwassmann-Wachmann 1", 2455978.5, 5.733565522444693,
             0.0440402444386634, 9.379457956677282, 312.5751411512498, 50.4474890165877,
             2458581.2407305604, "SBDB orbit JPL K192/49 (KStars comets.dat)"),
    WithNonGravitational(
        CometRow("Комета Энке", "2P/Encke", 2457296.5, 0.335949506931661, 0.8483394575302023,
                 11.78141839678284, 334.5677847501931, 186.5472789415125, 2457822.536683652,
                 "SBDB orbit JPL K204/19 (KStars comets.dat)"),
        2.041002176702e-10, 2.635817800183e-12, 0),
    WithMagnitude(
        AsteroidRow("Астероид Аполлон", "1862 Apollo", 2455194.5, 1.4702, 0.55994, 6.3530, 35.739,
                    285.85, 144.22, "SBDB via Wikipedia"),
        16.25, kNoSlopeG),
    WithMagnitude(
        AsteroidRow("Астероид Атон", "2062 Aten", 2455926.5, 0.96679, 0.18272, 18.934, 108.60,
                    148.04, 172.27, "SBDB via Wikipedia"),
        16.80, kNoSlopeG),
    WithMagnitude(
        AsteroidRow("Астероид Веста", "4 Vesta", 2459800.5, 2.361987199696643, 0.08840189374260063,
                    7.140782834645754, 103.800809741353, 151.2577798334132, 61.19229900418838,
                    "SBDB orbit 36 (KStars asteroids.dat)"),
        3.2, 0.32),
    WithMagnitude(
        AsteroidRow("Астероид Давида", "511 Davida", 2459800.5, 3.161881751769104,
                    0.1886239179382724, 15.94133450125516, 107.5821830560913, 337.122864379361,
                    184.4891459592814, "SBDB orbit 106 (KStars asteroids.dat)"),
        6.22, 0.16),
    WithMagnitude(
        AsteroidRow("Астероид Икар", "1566 Icarus", 2459396.5, 1.0781, 0.8270, 22.812, 87.981,
                    31.419, 180.73, "SBDB via Wikipedia"),
        16.35, kNoSlopeG),
    WithMagnitude(
        AsteroidRow("Астероид Кеплер", "1134 Kepler", 2457800.5, 2.6779, 0.4690, 15.312, 5.7988,
                    332.89, 320.25, "SBDB via Wikipedia"),
        14.2, kNoSlopeG),
    WithMagnitude(
        AsteroidRow("Астероид Керстин", "842 Kerstin", 2459800.5, 3.238952551238009,
                    0.1164393038421651, 14.49565849474256, 5.391270309347916, 352.9354934980296,
                    125.3890757680848, "SBDB orbit 56 (KStars asteroids.dat)"),
        10.6, kNoSlopeG),
    WithMagnitude(
        AsteroidRow("Астероид Паллада", "2 Pallas", 2459800.5, 2.769463340774141, 0.229986445975499,
                    34.92714126736759, 172.9179047880803, 310.8426241527283, 315.0911121671828,
                    "SBDB orbit 53 (KStars asteroids.dat)"),
        4.13, 0.11),
    WithMagnitude(
        AsteroidRow("Астероид Хатхор", "2340 Hathor", 2459200.5, 0.8438463336688155,
                    0.4498676986832429, 5.858409597667089, 211.3493682384925, 40.05908067115011,
                    73.12964400835013, "SBDB orbit JPL 61 (SBDB browser page)"),
        20.2, kNoSlopeG),
    WithMagnitude(
        AsteroidRow("Астероид Эрос", "433 Eros", 2459800.5, 1.4581505451557, 0.2227328427416296,
                    10.82795835269297, 304.2910556026917, 178.9325148860407, 358.8212586092838,
                    "SBDB orbit 659 (KStars asteroids.dat)"),
        11.16, 0.46),
    WithMagnitude(
        AsteroidRow("Астероид Юнона", "3 Juno", 2459800.5, 2.670422183695509, 0.256775023053242,
                    12.992225866813, 169.8459410858143, 247.8039388757044, 306.6224068399492,
                    "SBDB orbit 127 (KStars asteroids.dat)"),
        5.33, 0.32),
    {"Астероид 2001 FR85", "2001 FR85", 2452370.5, 0.984, 0.0285, 0, 0, 232.5, 0, 2452370.5,
     "built-in catalogue", false},
}};

}  // namespace

std::span<const SmallBodyElements> SmallBodyTable() { return kSmallBodies; }

KeplerElements KeplerElementsOf(const SmallBodyElements& row) {
  KeplerElements orbit;
  orbit.semiMajorAxisAu = row.semiMajorAxisAu;
  orbit.eccentricity = row.eccentricity;
  orbit.inclinationDeg = row.inclinationDeg;
  orbit.nodeDeg = row.nodeDeg;
  orbit.argPerihelionDeg = row.argPerihelionDeg;
  orbit.meanAnomalyDeg = row.meanAnomalyDeg;
  orbit.anchorJd = row.anchorJd;
  return orbit;
}

const SmallBodyElements* SmallBodyNamed(std::string_view catalogueName) {
  for (const SmallBodyElements& row : kSmallBodies) {
    if (row.catalogueName == catalogueName) return &row;
  }
  return nullptr;
}
