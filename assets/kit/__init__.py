"""What the game's pictures and sounds are made of.

    palette      the colours
    svg          documents, elements, gradients, shadows and text
    marks        the suits and the flower
    icons        line drawings for buttons and marks
    cards        faces and backs
    portraits    what the players' heads share
    surfaces     felt, panels and buttons
    sound        the words of a sound recipe
    instruments  what tunes and chimes are played on
"""
