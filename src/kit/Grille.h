#pragma once
// String grids without headers, as the forms draw them.

class QTableView;

// Sizes the grid to hold its rows and columns whole, keeping its place.
void AjusteAuContenu(QTableView* grille);

// Rows and columns are resized by dragging the grid line after them.
void RedimensionnableALaSouris(QTableView* grille);

// A grid that only shows: it takes no focus, selects nothing and never scrolls, so
// that its first row and column always show.
void Immobile(QTableView* grille);
