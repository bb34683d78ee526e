#pragma once

#include <QString>

class QLabel;
class QWidget;

// What a screen reader says for an input: the names pages give their inputs.

// The label that names a field below `root`: its buddy, its form row's label, or the label left
// of it in a grid or a row. Null when there is none.
QLabel *labelFor(const QWidget *root, const QWidget *field);

// A label's text as a name: without its mnemonic mark and its trailing colon.
QString accessibleText(const QString &labelText);

// Names every input below `root` that a screen reader could not name yet (no accessible name, no
// buddy, no text of its own): from the label beside it; a part of a composite input (one of the
// four numbers of an IP address, the start and end of a period) from the composite's name and its
// place in it ("IP address, part 1 of 4"). Names given before are kept.
void nameInputs(QWidget *root);
