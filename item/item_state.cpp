/*
 * Defines the one state record that the header's reference names alias.
 */
#include "item/item_state.h"

ItemProcess TheItem;
