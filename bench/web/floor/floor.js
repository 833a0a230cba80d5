// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a board of 10 x 10 cells in a margin into the canvas as pixels, one
// putImageData as the game's page does, and marks the moment as the game's
// page marks its first board.
'use strict';
const canvas = document.getElementById('Board');
const image = new ImageData(canvas.width, canvas.height);
for (let y = 0; y < canvas.height; ++y) {
    for (let x = 0; x < canvas.width; ++x) {
        const cx = Math.floor((x - 20) / 40);
        const cy = Math.floor((y - 20) / 40);
        const inside = cx >= 0 && cy >= 0 && cx < 10 && cy < 10;
        const light = (cx + cy) % 2 === 0;
        const i = 4 * (y * canvas.width + x);
        image.data[i] = inside ? (light ? 0 : 128) : 128;
        image.data[i + 1] = inside ? (light ? 255 : 170) : 0;
        image.data[i + 2] = inside ? (light ? 255 : 170) : 0;
        image.data[i + 3] = 255;
    }
}
canvas.getContext('2d').putImageData(image, 0, 0);
performance.mark('floor-board-painted');
