#pragma once

class QEvent;
class QObject;

// The suite's keys between the edits of a form: Enter and Down move the focus to the next control,
// Up to the previous one. For an event filter: true when the key press was taken.
bool NavegaComTeclas(QObject* objeto, QEvent* evento);
