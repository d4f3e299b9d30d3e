// The member design tools' plug-in: what it does once, before its first
// window.
#pragma once

// Sets up the tool UI library for this plug-in's windows (message boxes,
// pictures of the books); calling it again changes nothing.
void InitMemberTools();
