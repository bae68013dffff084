/*
 * Holds the class definitions behind the fixture's two counting types.
 */
#include "combobox_fixture.h"

ZQ_IMPLEMENT_CLASS(TCountingPopup, TZQComboBoxPopupWindow, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TCountingComboBox, TZQCustomComboBox, ZQ_NO_PROPERTIES)
