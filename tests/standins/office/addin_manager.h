#pragma once
// What Excel keeps of its add-in list outside its own folders: an add-in that
// is listed but not installed is a value of
// HKCU\Software\Microsoft\Office\<version>.0\Excel\Add-in Manager, named by
// the add-in's full path. Excel reads the key when it starts and writes it
// when it closes. Add-ins in the user's add-in folder need no value: Excel
// finds them there.
#include <string>

#include "addin_list.h"

namespace officestub {

// The user's add-in folder, <application data>\Microsoft\AddIns, where Excel
// copies an add-in taken off a removable disk; "" when it cannot be told.
std::wstring UserAddInFolder();

// As Excel starts: a listed add-in that is not installed stays listed only
// while its value (or its place in the user's add-in folder) remembers it,
// and a value naming an add-in that is not listed adds it, not installed.
// False when the list could not be saved.
bool RecallUninstalledAddIns(int version, AddInList& list);

// As Excel closes: a value for each add-in listed but not installed, none
// for an installed one.
void RememberUninstalledAddIns(int version, const AddInList& list);

}  // namespace officestub
