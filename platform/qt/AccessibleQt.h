#pragma once

// Makes Qt's accessibility describe every form widget as the layer's form:
// a window with the form's painted parts among its children. Called before
// the first form widget exists, since Qt keeps the first description it
// makes of a widget.
void InstallFormAccessibility();
