#pragma once

// Makes Qt's accessibility describe every form widget as the layer's form:
// a window whose children are the form's, in the layer's order. Called before
// the first form widget exists, since Qt keeps the first description it
// makes of a widget.
void InstallFormAccessibility();

// Tells at once the change events that wait for the form's changes to pause
// (an error box about to open).
void AnnounceWaitingChanges();
