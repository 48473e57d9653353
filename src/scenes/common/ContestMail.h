#pragma once

class BaseScene;
namespace engine {
class Widget;
}

// The button that tells of a contest result not yet read, in the lobby, the contest centre and the tables,
// and the mail with that result. Each ignores a null button.

/// Shows the button, swelling and shrinking a little, once a second each way, until it is tapped.
void pulseContestMail(engine::Widget* button);
/// Adds the mail with the player's last contest result to the owner, with the player's own name, head, uin
/// and today's date for showing it off.
void openContestMail(BaseScene& owner);
/// The player has tapped the button: the mail opens as one read later, not at the contest's end, and the
/// button goes away with the result.
void readContestMail(BaseScene& owner, engine::Widget* button);
