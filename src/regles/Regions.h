#pragma once
// The regions and their departements, and the structures of care, as the
// identification lists them and the header stores their codes.

#include <QString>
#include <QStringList>

#include "regles/TablesRegions.h"

// Name of region code 1..26; a null string for any other code.
QString NomRegion(int code);
// Departement texts offered for a region code (none outside 1..26).
QStringList DepartementsDe(int region);
// Code kept for a departement text.
int CodeDepartement(const QString& texte);
// The departement text of a code ("67", "2A", "974"); empty for 0 or a code no list offers.
QString TexteDepartement(int code);
// Short name of structure code 1..5; a null string for any other code.
QString NomStructure(int code);
