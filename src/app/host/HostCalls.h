#pragma once
// The calls to the host. Each is traced as "host METHOD".
void my_Show_AdMod();
void my_Hide_AdMod();
void my_Show_Dialog_Download();
void my_Load_Interstitial();
void my_Show_Interstitial();
// The policy page; the policy scene's link calls it.
void my_Open_Web();

constexpr const char* kActionClass = "org/android/gamehost/AndroidAction";
constexpr const char* kActivityClass = "org/gamehost/cpp/AppActivity";
