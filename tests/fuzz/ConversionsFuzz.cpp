// The readings of a box's text: any text gives a number or the conversion
// message, never undefined behaviour; the Windows-1252 text of the file comes
// back as it went.

#include <cstring>

#include "Fuzz.h"
#include "regles/Conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, std::size_t n) {
  const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(d), qsizetype(n));
  try {
    const int32_t v = EntierDe(texte);
    PROMESSE(EntierOuZero(texte) == v);
  } catch (const ErreurConv& e) {
    PROMESSE(EntierOuZero(texte) == 0);
    PROMESSE(e.Message().contains(QStringLiteral("n'est pas une valeur entière correcte")));
  }
  const double r = ReelDe(texte);
  (void)ArrondiPair(r);
  (void)Reel32(r);
  (void)TexteReel(r, int(n % 4));

  // Bytes of the file to text and back: the same bytes.
  const QString lu = DeCp1252(reinterpret_cast<const char*>(d), int(n));
  const QByteArray retour = VersCp1252(lu);
  PROMESSE(retour.size() == qsizetype(n));
  PROMESSE(std::memcmp(retour.constData(), d, n) == 0);
  for (std::size_t i = 0; i < n; ++i) PROMESSE(CarCp1252(DeCarCp1252(char(d[i]))) == char(d[i]));
  return 0;
}
