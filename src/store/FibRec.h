/*
 * Describes one 192-byte record as a plain struct and proves at compile time that memory and file
 * agree byte for byte. EnOctets and DeOctets carry a record out to raw bytes and back, and
 * equality goes through the same bytes. FIB_CHAMPS repeats the fields with their offsets, and the
 * asserts below check each offset against the struct. The journal builds its table of columns from
 * that same list, so a change of layout has to be made in both places.
 */
#pragma once
// The 192-byte patient record; slot 0 of a data file uses it as the header.
// The natural layout of these members is exactly the file layout (no padding),
// so a record moves to and from the file with one memcpy on a little-endian host.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

struct FibRec {
  int16_t CodeFib;
  uint16_t NumCentre;
  // In slot 0 this is the count of records: MarqueNonEnregistree takes record n as stored only
  // when the header's value is at least n.
  uint16_t NumFib;
  // Ten characters fill this field with no terminating zero, so a reader must stop at ten as well
  // as at a zero byte.
  char DateFib[10];
  char InitNom;
  uint8_t MoisNais;
  // The journal takes -1 as the blank of a signed 16-bit field, and 255 as that of a one-byte
  // code.
  int16_t AnNais;
  uint8_t Sexe;
  uint8_t TypeDiab;
  int16_t AnDiab;
  int16_t AnCompr;
  int16_t AnInsul;
  uint8_t ModeSoin;
  uint8_t Motif;
  uint8_t GrossNormal;
  uint8_t GrossFC;
  uint8_t GrossMalf;
  uint8_t GrossMort;
  uint8_t DiabFamille;
  uint8_t Tabac;
  uint8_t Alcool;
  uint8_t AutoSurv;
  int16_t NbCig;
  int16_t AlcoolSem;
  int16_t GlycSem;
  int16_t UrineSem;
  uint8_t EducAlim;
  uint8_t EducPieds;
  uint8_t EducCompl;
  uint8_t EducAutoSurv;
  uint8_t EducHypo;
  uint8_t EducInsul;
  uint8_t Association;
  uint8_t AJeun;
  int16_t Poids;
  int16_t Taille;
  int16_t TourTaille;
  int16_t TourHanches;
  int16_t TASyst;
  int16_t TADiast;
  // These two bytes bring the offset from 66 to 68, a multiple of 4, where the first float can
  // start. Without them the compiler would insert padding there, and padding has no defined
  // content to write to a file.
  int16_t Libre66;
  float GlyJeun;
  float HbA1c;
  float Fructosamine;
  float Creatinine;
  float Microalb;
  float Proteinurie;
  float Cholesterol;
  float HDL;
  float Triglycerides;
  uint8_t Cecite;
  uint8_t Infarctus;
  uint8_t AVC;
  uint8_t InsufRenale;
  uint8_t AmputSup;
  uint8_t AmputInf;
  uint8_t HypoTAOrtho;
  uint8_t Angor;
  uint8_t Anerection;
  uint8_t NeuroPeri;
  uint8_t Claudication;
  uint8_t ExamYeux;
  uint8_t ODPhotocoag;
  uint8_t ODVitrectomie;
  uint8_t ODCataracte;
  uint8_t ODRetineVue;
  uint8_t ODMaculo;
  uint8_t ODRetino;
  uint8_t ODNonProlif;
  uint8_t ODPreProlif;
  uint8_t ODProlif;
  uint8_t ODAcuite;
  uint8_t OGPhotocoag;
  uint8_t OGVitrectomie;
  uint8_t OGCataracte;
  uint8_t OGRetineVue;
  uint8_t OGMaculo;
  uint8_t OGRetino;
  uint8_t OGNonProlif;
  uint8_t OGPreProlif;
  uint8_t OGProlif;
  uint8_t OGAcuite;
  uint8_t ExamPieds;
  // Here 255 means a cancelled record, not a blank: EntreeFiche looks for the change to 255 to
  // call a save an "annulation".
  uint8_t EtatFib;
  uint8_t PGVibra;
  uint8_t PGDoul;
  uint8_t PGPouls;
  uint8_t PGUlcCicat;
  uint8_t PGUlcAigu;
  uint8_t PGPontage;
  uint8_t PDVibra;
  uint8_t PDDoul;
  uint8_t PDPouls;
  uint8_t PDUlcCicat;
  uint8_t PDUlcAigu;
  uint8_t PDPontage;
  int16_t NbHypo;
  int16_t NbHyper;
  int16_t JHosp;
  int16_t JHorsHosp;
  uint8_t InjAvant;
  uint8_t InjApres;
  uint8_t Stylo;
  uint8_t Regime;
  int16_t AnBiguan;
  int16_t AnSulfam;
  int16_t AnInibGluco;
  int16_t AnThiazo;
  uint8_t Biguan;
  uint8_t Sulfam;
  uint8_t InibGluco;
  uint8_t Thiazo;
  uint8_t InsAnalogue;
  uint8_t InsRapide;
  uint8_t InsNPH;
  uint8_t InsMelange;
  uint8_t InsLente;
  uint8_t InsPompe;
  uint8_t TrHTA;
  uint8_t TrInsufCard;
  uint8_t TrCardIsch;
  uint8_t TrDyslip;
  uint8_t TrNephro;
  uint8_t TrNeuro;
  uint8_t TrAutre;
  uint8_t StructSoins;
  uint16_t RegDep;
  // Fills the record up to 192, a multiple of the floats' alignment of 4, so that no padding
  // follows the last field.
  int16_t Libre190;

  // Static, so it takes no room in the record.
  static constexpr std::size_t Taille192 = 192;
  using Octets = std::array<unsigned char, Taille192>;

  // The copy includes the two Libre fields and whatever follows a zero byte in DateFib.
  Octets EnOctets() const {
    Octets o;
    std::memcpy(o.data(), this, Taille192);
    return o;
  }
  // The caller must supply 192 readable bytes. They need no particular alignment, since memcpy
  // copies them into a properly aligned record.
  static FibRec DeOctets(const unsigned char* o) {
    FibRec r;
    std::memcpy(&r, o, Taille192);
    return r;
  }
  // Stricter than comparing values: 0.0 and -0.0 differ here, and so do two dates that differ only
  // after their zero byte. Differences compares the journal's text instead and can find no change
  // where this finds one.
  bool operator==(const FibRec& autre) const { return EnOctets() == autre.EnOctets(); }
};

static_assert(std::endian::native == std::endian::little, "the file layout is little-endian");
// Trivially copyable makes the memcpy in both directions valid; standard layout is what offsetof
// needs in the checks below.
static_assert(std::is_trivially_copyable_v<FibRec> && std::is_standard_layout_v<FibRec>);
static_assert(sizeof(FibRec) == 192);
static_assert(sizeof(float) == 4);

// Every field in file order with its offset: one list for the layout checks below
// and for whatever walks the fields by name (exports).
// clang-format off
#define FIB_CHAMPS(X) \
  X(CodeFib, 0) X(NumCentre, 2) X(NumFib, 4) X(DateFib, 6) X(InitNom, 16) X(MoisNais, 17) \
  X(AnNais, 18) X(Sexe, 20) X(TypeDiab, 21) X(AnDiab, 22) X(AnCompr, 24) X(AnInsul, 26) \
  X(ModeSoin, 28) X(Motif, 29) X(GrossNormal, 30) X(GrossFC, 31) X(GrossMalf, 32) \
  X(GrossMort, 33) X(DiabFamille, 34) X(Tabac, 35) X(Alcool, 36) X(AutoSurv, 37) \
  X(NbCig, 38) X(AlcoolSem, 40) X(GlycSem, 42) X(UrineSem, 44) X(EducAlim, 46) \
  X(EducPieds, 47) X(EducCompl, 48) X(EducAutoSurv, 49) X(EducHypo, 50) X(EducInsul, 51) \
  X(Association, 52) X(AJeun, 53) X(Poids, 54) X(Taille, 56) X(TourTaille, 58) \
  X(TourHanches, 60) X(TASyst, 62) X(TADiast, 64) X(Libre66, 66) X(GlyJeun, 68) \
  X(HbA1c, 72) X(Fructosamine, 76) X(Creatinine, 80) X(Microalb, 84) X(Proteinurie, 88) \
  X(Cholesterol, 92) X(HDL, 96) X(Triglycerides, 100) X(Cecite, 104) X(Infarctus, 105) \
  X(AVC, 106) X(InsufRenale, 107) X(AmputSup, 108) X(AmputInf, 109) X(HypoTAOrtho, 110) \
  X(Angor, 111) X(Anerection, 112) X(NeuroPeri, 113) X(Claudication, 114) X(ExamYeux, 115) \
  X(ODPhotocoag, 116) X(ODVitrectomie, 117) X(ODCataracte, 118) X(ODRetineVue, 119) \
  X(ODMaculo, 120) X(ODRetino, 121) X(ODNonProlif, 122) X(ODPreProlif, 123) \
  X(ODProlif, 124) X(ODAcuite, 125) X(OGPhotocoag, 126) X(OGVitrectomie, 127) \
  X(OGCataracte, 128) X(OGRetineVue, 129) X(OGMaculo, 130) X(OGRetino, 131) \
  X(OGNonProlif, 132) X(OGPreProlif, 133) X(OGProlif, 134) X(OGAcuite, 135) \
  X(ExamPieds, 136) X(EtatFib, 137) X(PGVibra, 138) X(PGDoul, 139) X(PGPouls, 140) \
  X(PGUlcCicat, 141) X(PGUlcAigu, 142) X(PGPontage, 143) X(PDVibra, 144) X(PDDoul, 145) \
  X(PDPouls, 146) X(PDUlcCicat, 147) X(PDUlcAigu, 148) X(PDPontage, 149) X(NbHypo, 150) \
  X(NbHyper, 152) X(JHosp, 154) X(JHorsHosp, 156) X(InjAvant, 158) X(InjApres, 159) \
  X(Stylo, 160) X(Regime, 161) X(AnBiguan, 162) X(AnSulfam, 164) X(AnInibGluco, 166) \
  X(AnThiazo, 168) X(Biguan, 170) X(Sulfam, 171) X(InibGluco, 172) X(Thiazo, 173) \
  X(InsAnalogue, 174) X(InsRapide, 175) X(InsNPH, 176) X(InsMelange, 177) X(InsLente, 178) \
  X(InsPompe, 179) X(TrHTA, 180) X(TrInsufCard, 181) X(TrCardIsch, 182) X(TrDyslip, 183) \
  X(TrNephro, 184) X(TrNeuro, 185) X(TrAutre, 186) X(StructSoins, 187) X(RegDep, 188) \
  X(Libre190, 190)
// clang-format on

#define FIB_AT(champ, pos) static_assert(offsetof(FibRec, champ) == (pos), #champ);
// Expands to one assert per field, so a field moved, resized or inserted stops the build at the
// first offset that no longer matches. The message is the field's name.
FIB_CHAMPS(FIB_AT)
#undef FIB_AT

// Header slots that hold the seven unit codes, rows 1 to 7.
inline constexpr float FibRec::*SlotsUnites[7] = {
    &FibRec::GlyJeun,     &FibRec::Creatinine, &FibRec::Microalb,     &FibRec::Proteinurie,
    &FibRec::Cholesterol, &FibRec::HDL,        &FibRec::Triglycerides};

// The blank record: the empty value of every answer.
FibRec Initial();
