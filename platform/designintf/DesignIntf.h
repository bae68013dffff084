// The form designer's design-time interface: what packages register (palette pages, editors,
// icons) and what editors work with (the designer, component and property editors).
#pragma once

#include "platform/designintf/ComponentEditor.h"
#include "platform/designintf/DesignRegistry.h"
#include "platform/designintf/Designer.h"
#include "platform/designintf/PropertyEditor.h"
