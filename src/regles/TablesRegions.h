#pragma once
// The tables of the regions, their departements and the structures of care: plain
// C++, read with or without Qt.

// Regions in list order (code = position + 1) with the departements each offers.
struct RegionDef {
  const char* nom;
  const char* departements;  // texts of the departement list, separated by blanks
};
inline constexpr RegionDef Regions[26] = {
    {"Alsace", "67 68"},
    {"Aquitaine", "24 33 40 47 64"},
    {"Auvergne", "03 15 43 63"},
    {"Bourgogne", "21 58 71 89"},
    {"Bretagne", "22 29 35 56"},
    {"Centre", "18 28 36 37 41 45"},
    {"Champagne - Ardennes", "08 10 51 52"},
    {"Corse", "2A 2B"},
    {"Franche Comté", "25 39 70 90"},
    {"Ile de France", "75 77 78 91 92 93 94 95"},
    {"Languedoc - Roussillon", "11 30 34 48 66"},
    {"Limousin", "19 23 87"},
    {"Lorraine", "54 55 57 88"},
    {"Midi - Pyrénées", "09 12 31 32 46 65 81 82"},
    {"Nord - Pas de Calais", "59 62"},
    {"Basse Normandie", "14 50 61"},
    {"Haute Normandie", "27 76"},
    {"Pays de Loire", "44 49 53 72 85"},
    {"Picardie", "02 60 80"},
    {"Poitou - Charentes", "16 17 79 86"},
    {"Provence - Alpes - Côte d'Azur", "04 05 06 13 83 84"},
    {"Rhône - Alpes", "01 07 26 38 42 69 73 74"},
    {"Guyane", "973"},
    {"Gouadeloupe", "971"},
    {"Martinique", "972"},
    {"Réunion", "974"},
};

// Departement texts whose code is not their decimal value.
struct CodeDepDef {
  const char* texte;
  int code;
};
inline constexpr CodeDepDef CodesDepSpeciaux[6] = {{"2A", 101}, {"2B", 102}, {"971", 96},
                                                   {"972", 97}, {"973", 98}, {"974", 99}};

// Care structures in list order (code = position + 1): list text, short name.
struct StructureDef {
  const char* texte;
  const char* nomCourt;  // shown on the record management screen
};
inline constexpr StructureDef Structures[5] = {
    {"Généraliste", "Généraliste"},
    {"Endocrinologue libéral", "Endocrinologue libéral"},
    {"Autre spécialiste libéral", "Autre spécialiste libéral"},
    {"Service spécialisé diabète (hopital ou clinique)", "Service spécialisé diabète"},
    {"Service non spécialisé diabète (hopital ou clinique)", "Service non spécialisé diabète"},
};
