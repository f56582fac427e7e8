#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class BuffIcons;
class Countdown;
class Image;
class StatsMenu;
class Text;

/// Owns every menu and HUD panel. One panel at a time is the exclusive one; overlays show on top of it.
class MenuManager : public Component {
public:
    static inline Ref<MenuManager> instance;

    /// Menu ids: indices into `menus`. Every panel's id is named here; 14, 29 and 30 are unused.
    static constexpr int TITLE = 0, MAIN = 1, CHARACTERS = 2, CLASSIC = 3, INGAME = 4, RESPAWN = 5, BIXELWIN = 6,
                         SANTAWIN = 7, PAUSE = 8, CONNECTING = 9, SEARCHING = 10, CUSTOMGAMES = 11, CREATEGAME = 12,
                         SETTINGS = 13, KEYBOARDCONTROLS = 15, CUSTOM = 16, BIXELBATTLE = 17, SINGLEPLAYER = 18,
                         SANTACHALLENGES = 19, BIXELCHALLENGES = 20, PHONECONTROLS = 21, CHALLENGECOMPLETE = 22,
                         ACHIEVEMENTS = 23, LOADSCREEN = 24, CONTROLLERCONTROLS = 25, INGAMEINFO = 26, BIXELSELECT = 27,
                         SANTASELECT = 28, STATISTICS = 31;

    /// The strip at the top of the HUD, with one entry for each of two teams.
    struct ScoreDisplay {
        List<Ref<Image>> teamImgs;
        List<Ref<Text>> optionalTeamRank, teamInfo;
        Ref<Text> middleInfo;
        /// What the local player's side plays for, beneath the clock.
        Ref<Text> objective;
    };

    // Panels

    /// By menu id; an unused id is absent.
    List<Ref<SceneObject>> menus;
    /// By menu id, the control that a gamepad starts on.
    List<Ref<SceneObject>> firstSelected;
    /// The menu backdrop; off during play.
    Ref<SceneObject> backgroundScreen;
    Ref<SceneObject> tutorialPrompt, santaTutorialPrompt;
    List<Ref<SceneObject>> mobileControls;
    Ref<StatsMenu> stats;
    Ref<Countdown> cd;
    Ref<Image> loadAmountPic;
    Ref<Text> bixelWinText;
    bool paused = false;

    // The result page of a challenge

    Ref<Image> firstStar, secondStar, thirdStar;
    Picture star, noStar;
    /// The time limits of one, two and three stars.
    List<Ref<Text>> challengeTimeTexts;
    Ref<Text> myChallengeTime, myChallengeEndStatus;
    Ref<Text> myChallengeMissed; // the goal that a lost challenge left undone

    // The HUD. Only the local human's own character, item and vehicle write to it.

    ScoreDisplay scoreDisplay;
    /// Hidden in challenges and tutorials.
    List<Ref<SceneObject>> matchOnlyUi;
    Ref<Image> myBixelHealth, myBonusHealth, myBg;
    Ref<Text> myHealthText;
    Ref<Image> characterIcon, characterIconBG;
    List<Ref<Image>> attackImages;
    List<Ref<Text>> attackTexts;
    List<Ref<SceneObject>> itemHealthUI;
    Ref<Image> myItemHealth, myItemIcon;
    Ref<Text> myItemText;
    Ref<Image> mobilePickup;
    Ref<Image> powerUpIcon;
    List<Picture> powerUps;
    Ref<Text> powerUpTime;
    List<Ref<SceneObject>> uniqueSantaUi, uniqueBixelUi;
    Ref<Image> ultimateBar;
    Ref<Text> ultimateText;
    float ultCharge = 0; // 0 to 100
    Ref<SceneObject> ultCosmeticButton;
    Ref<Text> santaAmmo;
    Ref<Image> santaAmmoIcon;
    Ref<Image> hitMarker;
    Ref<BuffIcons> buffIcons;
    /// Plain counters, for a HUD that shows them.
    Ref<Text> bixelLives, redLives, presentsLeft;

    // Panels

    /// Makes the panel the exclusive one.
    void LoadMenu(int id);
    void DisplayInGameUi();
    int GetActiveMenuID() const { return enabledMenu; }
    /// Absent for an id without a panel.
    Ref<SceneObject> Panel(int id) const { return menus.HasIndex(id) ? menus[id] : nullptr; }
    bool IsShown(int id) const;
    /// Shows the panel as an overlay.
    void ShowMenu(int id);
    /// Hides the exclusive panel, which stays the active one.
    void DisableMenu();
    void DisableMenu(int id) { DisableShownMenu(id); }
    void DisableShownMenu(int id);
    /// Closes every overlay, and with them the pause.
    void DisableShownMenus();
    void DisplayInGameInfo();
    void HideInGameInfo() { DisableShownMenu(INGAMEINFO); }
    void DisplayLoadScreen(bool state) { SetShown(LOADSCREEN, state); }
    /// One of the main pages is up.
    bool InMenus() const;
    /// The player has taken up the gamepad, or put it down.
    void ControlEnable();
    void ControlDisable();
    void ResetMe();
    void LoadStartMenu();
    Routine WaitToLoadStartMenu();

    // Buttons

    void PlayButton();
    /// The player has played the tutorial or turned it down, so it is not offered again.
    static bool TutorialWasOffered();
    static void NoteTutorialOffered();
    void PlayTutorialQuestion() { PlayButton(); }
    void DeactivateTutorialPrompts();
    void SettingsBackButton();
    void QuitGame();
    void CloseApplication();
    void ActivateMobile();
    void DeactivateMobile();

    // The HUD

    void ChangeUltimateBar(float amount);
    void SetUltimateBar(float amount);
    void ResetUltimateBar();
    void UltimateReady();
    /// Runs the bar down from full over `seconds`.
    Routine LerpUltBar(float seconds);
    void UpdateSantaAmmo(int rounds);
    /// `heat` is a percentage.
    void UpdateRudolphAmmo(int heat, bool overheated, bool ulting);
    /// Flashes the hit marker.
    void HitMarker();
    /// A negative index clears the icon.
    void SetPowerUpIcon(int id);
    void EnableUniqueSantaUi();
    void EnableUniqueBixelUi();
    void ActivateItemUI(Picture icon);
    void DeactivateItemUI();
    void DisplayWinner(int winner);
    void BixelDeath(int lives) const;
    void RedTeamDeath(int lives) const;
    void PresentDelivered(int presents) const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void SetShown(int id, bool shown);
    void SwitchTo(int id);
    void SelectFirstControl(int id) const;
    void Pause();

    int enabledMenu = TITLE;
    List<int> shownMenus; // the overlays, in showing order; an id can be listed twice
    RoutineHandle hitFade;
};

} // namespace tolvenar
