#pragma once

// Finds which coordinations are in place now, from the traces each leaves:
// add-in files, registrations, plug-in files and the word processor's menu.
void SurveyLinkedState();
