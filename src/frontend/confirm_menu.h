// The yes/no question before returning to the title.
#pragma once

// One frame of the confirmation: 0 once it has ended (answered no, or the
// fade-out after yes has finished and the title is back), nonzero while it
// goes on.
int ConfirmReturnToTitle();
