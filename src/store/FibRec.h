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
  uint16_t NumFib;
  char DateFib[10];
  char InitNom;
  uint8_t MoisNais;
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
  int16_t Libre190;

  static constexpr std::size_t Taille192 = 192;
  using Octets = std::array<unsigned char, Taille192>;

  Octets EnOctets() const {
    Octets o;
    std::memcpy(o.data(), this, Taille192);
    return o;
  }
  static FibRec DeOctets(const unsigned char* o) {
    FibRec r;
    std::memcpy(&r, o, Taille192);
    return r;
  }
  bool operator==(const FibRec& autre) const { return EnOctets() == autre.EnOctets(); }
};

static_assert(std::endian::native == std::endian::little, "the file layout is little-endian");
static_assert(std::is_trivially_copyable_v<FibRec> && std::is_standard_layout_v<FibRec>);
static_assert(sizeof(FibRec) == 192);
static_assert(sizeof(float) == 4);

#define FIB_AT(champ, pos) static_assert(offsetof(FibRec, champ) == (pos), #champ)
FIB_AT(CodeFib, 0); FIB_AT(NumCentre, 2); FIB_AT(NumFib, 4); FIB_AT(DateFib, 6);
FIB_AT(InitNom, 16); FIB_AT(MoisNais, 17); FIB_AT(AnNais, 18); FIB_AT(Sexe, 20);
FIB_AT(TypeDiab, 21); FIB_AT(AnDiab, 22); FIB_AT(AnCompr, 24); FIB_AT(AnInsul, 26);
FIB_AT(ModeSoin, 28); FIB_AT(Motif, 29); FIB_AT(GrossNormal, 30); FIB_AT(GrossFC, 31);
FIB_AT(GrossMalf, 32); FIB_AT(GrossMort, 33); FIB_AT(DiabFamille, 34); FIB_AT(Tabac, 35);
FIB_AT(Alcool, 36); FIB_AT(AutoSurv, 37); FIB_AT(NbCig, 38); FIB_AT(AlcoolSem, 40);
FIB_AT(GlycSem, 42); FIB_AT(UrineSem, 44); FIB_AT(EducAlim, 46); FIB_AT(EducPieds, 47);
FIB_AT(EducCompl, 48); FIB_AT(EducAutoSurv, 49); FIB_AT(EducHypo, 50); FIB_AT(EducInsul, 51);
FIB_AT(Association, 52); FIB_AT(AJeun, 53); FIB_AT(Poids, 54); FIB_AT(Taille, 56);
FIB_AT(TourTaille, 58); FIB_AT(TourHanches, 60); FIB_AT(TASyst, 62); FIB_AT(TADiast, 64);
FIB_AT(Libre66, 66); FIB_AT(GlyJeun, 68); FIB_AT(HbA1c, 72); FIB_AT(Fructosamine, 76);
FIB_AT(Creatinine, 80); FIB_AT(Microalb, 84); FIB_AT(Proteinurie, 88); FIB_AT(Cholesterol, 92);
FIB_AT(HDL, 96); FIB_AT(Triglycerides, 100); FIB_AT(Cecite, 104); FIB_AT(Infarctus, 105);
FIB_AT(AVC, 106); FIB_AT(InsufRenale, 107); FIB_AT(AmputSup, 108); FIB_AT(AmputInf, 109);
FIB_AT(HypoTAOrtho, 110); FIB_AT(Angor, 111); FIB_AT(Anerection, 112); FIB_AT(NeuroPeri, 113);
FIB_AT(Claudication, 114); FIB_AT(ExamYeux, 115); FIB_AT(ODPhotocoag, 116);
FIB_AT(ODVitrectomie, 117); FIB_AT(ODCataracte, 118); FIB_AT(ODRetineVue, 119);
FIB_AT(ODMaculo, 120); FIB_AT(ODRetino, 121); FIB_AT(ODNonProlif, 122); FIB_AT(ODPreProlif, 123);
FIB_AT(ODProlif, 124); FIB_AT(ODAcuite, 125); FIB_AT(OGPhotocoag, 126); FIB_AT(OGVitrectomie, 127);
FIB_AT(OGCataracte, 128); FIB_AT(OGRetineVue, 129); FIB_AT(OGMaculo, 130); FIB_AT(OGRetino, 131);
FIB_AT(OGNonProlif, 132); FIB_AT(OGPreProlif, 133); FIB_AT(OGProlif, 134); FIB_AT(OGAcuite, 135);
FIB_AT(ExamPieds, 136); FIB_AT(EtatFib, 137); FIB_AT(PGVibra, 138); FIB_AT(PGDoul, 139);
FIB_AT(PGPouls, 140); FIB_AT(PGUlcCicat, 141); FIB_AT(PGUlcAigu, 142); FIB_AT(PGPontage, 143);
FIB_AT(PDVibra, 144); FIB_AT(PDDoul, 145); FIB_AT(PDPouls, 146); FIB_AT(PDUlcCicat, 147);
FIB_AT(PDUlcAigu, 148); FIB_AT(PDPontage, 149); FIB_AT(NbHypo, 150); FIB_AT(NbHyper, 152);
FIB_AT(JHosp, 154); FIB_AT(JHorsHosp, 156); FIB_AT(InjAvant, 158); FIB_AT(InjApres, 159);
FIB_AT(Stylo, 160); FIB_AT(Regime, 161); FIB_AT(AnBiguan, 162); FIB_AT(AnSulfam, 164);
FIB_AT(AnInibGluco, 166); FIB_AT(AnThiazo, 168); FIB_AT(Biguan, 170); FIB_AT(Sulfam, 171);
FIB_AT(InibGluco, 172); FIB_AT(Thiazo, 173); FIB_AT(InsAnalogue, 174); FIB_AT(InsRapide, 175);
FIB_AT(InsNPH, 176); FIB_AT(InsMelange, 177); FIB_AT(InsLente, 178); FIB_AT(InsPompe, 179);
FIB_AT(TrHTA, 180); FIB_AT(TrInsufCard, 181); FIB_AT(TrCardIsch, 182); FIB_AT(TrDyslip, 183);
FIB_AT(TrNephro, 184); FIB_AT(TrNeuro, 185); FIB_AT(TrAutre, 186); FIB_AT(StructSoins, 187);
FIB_AT(RegDep, 188); FIB_AT(Libre190, 190);
#undef FIB_AT

// Header slots that hold the seven unit codes, rows 1 to 7.
inline constexpr float FibRec::* SlotsUnites[7] = {
    &FibRec::GlyJeun, &FibRec::Creatinine, &FibRec::Microalb, &FibRec::Proteinurie,
    &FibRec::Cholesterol, &FibRec::HDL, &FibRec::Triglycerides};

// The blank record: the empty value of every answer.
FibRec Initial();
