#pragma once
// Places a window not yet shown in the middle of the screen its owner is on (the primary screen for a
// window without owner), instead of over the owner.
class QWidget;

void centraSulloSchermo(QWidget* finestra);
