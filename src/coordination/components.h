#pragma once

// Asks the product's component library which coordination components are
// installed and sets the six component fields.
void QueryComponents();
