#pragma once

class QWidget;

// The two modes of a registration window, applied to every control in it by kind, with the control's
// dynamic property "Tag" (the suite's Tag, 0 when absent) for the exceptions:
//
// | control                                   | browse (DesabilitaCampos)     | edit (HabilitaCampos)          |
// |-------------------------------------------|-------------------------------|--------------------------------|
// | data controls: line, numeric and date     | disabled, painted             | enabled, the window colour,    |
// |   edits, combo boxes, memos and rich      |   RGB(232,232,232), memos     |   memos writable               |
// |   edits, radio groups (a QGroupBox of     |   read-only                   |                                |
// |   radio buttons) and radio buttons, check |                               |                                |
// |   boxes, date pickers and spin boxes      |                               |                                |
// |   - Tag 99                                | untouched                     | untouched                      |
// |   - radio group with Tag 98               | painted but enabled           | disabled                       |
// | record grids (table and tree views)       | enabled (Tag 2: disabled)     | disabled (Tag 2: enabled)      |
// | buttons named BTNOK, BTAUX, BTNCANCEL     | disabled (Tag 2: enabled)     | enabled (Tag 2: disabled)      |
// | every other button                        | enabled (Tag 2 or 66:         | disabled (Tag 2, 3 or 66:      |
// |                                           |   disabled)                   |   enabled)                     |
//
// Names are compared in upper case. The date and numeric edits of the program count as one control
// with their pop-up buttons. Help buttons are enabled again by the window itself afterwards.
void DesabilitaCampos(QWidget* janela);
void HabilitaCampos(QWidget* janela);

// The colour of a data control in browse mode.
inline constexpr int CinzaCampoDesabilitado = 232;
