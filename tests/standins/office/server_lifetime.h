#pragma once
// The automation server lives while any of its objects does: the last
// object going ends the message loop, and with it the process.
namespace officestub {

void ObjectMade();
void ObjectGone();
// Ends the server shortly even if objects remain (the application has quit,
// or refused to start), leaving the time for the answer to reach the caller.
void EndSoon();

}  // namespace officestub
