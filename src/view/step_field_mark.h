#pragma once

class QLineEdit;

// Shows on the step field whether its text is the step in use: a text that
// is no valid step gets a red frame and a tooltip naming the step the
// animation keeps using; a valid one gets the field's own look back.
void MarkStepField(QLineEdit& field, bool valid, int stepInUse);
